/*
 * Shows a dialog line by line in the HUD's box. `SetDialogs` comes before `Open`; `OnFrame` then
 * waits for the opening animation and shows the first line, and taps in `OnClick` complete the
 * typing or move on. Running out of lines leads to `Close`, which runs the dialog's completion and
 * tells the listeners; `Cancel` tells only those of `DialogCancelled`. Both go through `Shut`,
 * which readies the box for another `Open`.
 */
#include "game/levels/dialogs/text_dialog.h"

#include "engine/animation/animator.h"
#include "engine/ui/utf8.h"
#include "game/core/hud_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/meta/customization_manager.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

const Register<TextDialog> types;

constexpr float kLetterTime = 0.03f;
constexpr float kClosingFade = 0.2f;

// An empty picture hides the image, so callers pass `Sprite()` to clear it.
void ShowPicture(Ref<Image> image, const Sprite& picture) {
    if (image) image->sprite = picture;
    Utils::SetActive(image, bool(picture));
}

}  // namespace

void TextDialog::Describe(Type<TextDialog>& type) {
    using T = TextDialog;
    type.Fields<&T::textObj, &T::imageObj, &T::mainCharacterImg, &T::mainCharBackground, &T::clickCatcher>()
        .Fields<&T::textSkipAudio, &T::textNextAudio, &T::textOpenAudio>()
        .Fields<&T::started, &T::animating, &T::writing, &T::currentIndex>()
        .Operations<&T::OnClick, &T::Close, &T::Cancel, &T::SetText>();
}

Ref<TextDialog> TextDialog::Find() {
    const Ref<HUDManager> hud = HUDManager::Find();
    return hud ? hud->dialog : nullptr;
}

void TextDialog::Open(bool playSound) {
    DialogAI::Statics().playingDialog = true;
    // A dialog that replaces an open one starts from its own first line.
    StopRoutine<&TextDialog::Typewrite>();
    // With `started` on and `animating` off, `OnFrame` waits for the animation again and resets
    // `currentIndex` itself.
    animating = false;
    started = true;
    SetText("");
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger("FadeIn");
    if (playSound) PlayBeside(*this, textOpenAudio);
    if (dialogHandler) ShowPicture(imageObj, dialogHandler->defaultAvatar);
    Utils::SetActive(clickCatcher, true);
}

void TextDialog::OnFrame() {
    if (!started || animating) return;
    const Ref<Animator> animator = Get<Animator>();
    // The animator's state is the signal that the box is open. Without an animator, the first line
    // comes on the next frame.
    if (animator && !animator->IsIn("AnimateText")) return;
    currentIndex = 0;
    animating = true;
    ShowLine();
}

int TextDialog::DialogCount() const {
    return static_cast<int>(dialogHandler ? dialogHandler->dialogs.size() : dialogs.size());
}

void TextDialog::ShowLine() {
    // The only end of a dialog by tapping: with two lines, the second "next" tap makes the index 2
    // and closes the box. A dialog with no lines closes here at once, and its completion and end
    // are still raised.
    if (currentIndex >= DialogCount()) return Close();
    if (!dialogHandler) return AnimateText(dialogs[currentIndex]);
    const Dialog& line = dialogHandler->dialogs[currentIndex];
    ShowSpeaker(line);
    AnimateText(Dialog::Translated(line.text));
}

void TextDialog::ShowSpeaker(const Dialog& line) {
    const bool fighterSpeaks = bool(line.mainCharAvatar);
    // A line without a picture of its own falls back to the dialog's default.
    const Sprite& speaker = line.avatar ? line.avatar : dialogHandler->defaultAvatar;
    ShowPicture(imageObj, fighterSpeaks ? Sprite() : speaker);
    ShowPicture(mainCharacterImg, line.mainCharAvatar);
    Utils::SetActive(mainCharBackground, fighterSpeaks);
    const std::shared_ptr<CharColor>& worn = CustomizationManager::Statics().curColor;
    // The background takes the colour the fighter wears; with none worn it keeps the colour it
    // has.
    if (!fighterSpeaks || !mainCharBackground || !worn) return;
    mainCharBackground->color = worn->color;
    mainCharBackground->SetAlpha(1);
}

void TextDialog::AnimateText(const std::string& text) {
    std::string line = LocalizationManager::Lookup(text);
    // Done after the lookup, so a ";" inside a translated text breaks the line as well.
    std::ranges::replace(line, ';', '\n');
    // Two typewriters at once would overwrite each other's text.
    StopRoutine<&TextDialog::Typewrite>();
    StartRoutine<&TextDialog::Typewrite>(std::move(line));
}

Routine TextDialog::Typewrite(std::string line) {
    writing = true;
    skip = false;
    for (std::size_t typed = 0; typed < line.size() && !skip;) {
        // Moves `typed` past a whole UTF-8 character, since cutting inside one would give broken
        // text. In "Hé" it goes to 1 and then to 3, the end.
        NextCharacter(line, typed);
        if (typed == line.size()) break;
        // The rest is laid out unseen, so that words do not jump between rows.
        SetText(fmt::format("{}<color=#ffffff00>{}</color>", line.substr(0, typed), line.substr(typed)));
        // `skip` is seen after this pause, so a tap shows the whole line within about one
        // `kLetterTime`. A line of 40 characters has 39 pauses, about 1.2 s.
        co_await Seconds(kLetterTime);
    }
    // Also replaces the last partial text with the line free of colour tags, and covers an empty
    // line, which skips the loop.
    SetText(line);
    writing = false;
}

void TextDialog::OnClick() {
    // Taps are ignored while the box is opening and after it has shut.
    if (!animating) return;
    PlayBeside(*this, writing ? textSkipAudio : textNextAudio);
    if (writing) {
        skip = true;
        return;
    }
    ++currentIndex;
    ShowLine();
}

void TextDialog::Close() {
    if (!started) return;
    // Shut before anything is raised: a completion that opens another dialog would otherwise have
    // it closed again here.
    Shut();
    // The completion may open the next dialog, whose talker must not hear this one's end.
    const Event<> ended = DialogEnded;
    // A copy, because a completion that calls `SetDialogs` replaces `dialogHandler` and with it
    // the event being raised.
    const SceneEvent completion = dialogHandler ? dialogHandler->onCompleted : SceneEvent();
    completion();
    ended();
}

void TextDialog::Cancel() {
    if (!started) return;
    Shut();
    DialogCancelled();
}

void TextDialog::Shut() {
    StopRoutine<&TextDialog::Typewrite>();
    if (const Ref<Animator> animator = Get<Animator>()) animator->CrossFade("dialogBox_out", kClosingFade);
    Utils::SetActive(mainCharacterImg, false);
    Utils::SetActive(mainCharBackground, false);
    Utils::SetActive(clickCatcher, false);
    started = false;
    animating = false;
    writing = false;
    currentIndex = 0;
    // Undoes what `Open` set, so every way out of an open dialog has to pass through here.
    DialogAI::Statics().playingDialog = false;
}

void TextDialog::SetText(const std::string& text) {
    if (textObj) textObj->text = text;
}

}  // namespace Tavrisk
