#pragma once

#include "engine/audio/audio_source.h"
#include "game/levels/dialogs/dialog.h"

namespace Tavrisk {

/// The HUD's dialog box: it types a line, and a tap shows it whole or moves on.
class TextDialog : public Component {
public:
    /// The box of the scene's HUD, or absent.
    static Ref<TextDialog> Find();

    Ref<Text> textObj;
    Ref<Image> imageObj;
    Ref<Image> mainCharacterImg;
    Ref<Image> mainCharBackground;
    Ref<Object> clickCatcher;
    SoundId textSkipAudio;
    SoundId textNextAudio;
    SoundId textOpenAudio;
    Event<> DialogEnded;
    Event<> DialogCancelled;

    bool started = false;
    /// The opening animation is over, and lines are being shown.
    bool animating = false;
    bool writing = false;
    int currentIndex = 0;

    void SetDialogs(const DialogHandler& handler) { dialogHandler = handler; }
    /// Plain lines, shown only while the box has never been given a handler.
    void SetDialogs(std::vector<std::string> texts) { dialogs = std::move(texts); }
    void Open(bool playSound);
    void OnClick();
    void Close();
    /// Ends the dialog without its completion.
    void Cancel();
    void SetText(const std::string& text);

    static void Describe(Type<TextDialog>& type);

private:
    void OnFrame() override;

    int DialogCount() const;
    void ShowLine();
    void ShowSpeaker(const Dialog& line);
    void AnimateText(const std::string& text);
    Routine Typewrite(std::string line);
    void Shut();

    std::optional<DialogHandler> dialogHandler;
    std::vector<std::string> dialogs;
    bool skip = false;
};

}  // namespace Tavrisk
