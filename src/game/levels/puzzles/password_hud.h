#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

class Dot;

/// The HUD's grid of nine dots, on which a pattern such as "0 1 4 7" is shown or has to be traced.
class PasswordHUD : public Component {
public:
    /// The grid of the scene's HUD, or absent.
    static Ref<PasswordHUD> Find();
    /// The entries of a pattern.
    static std::vector<std::string> Split(const std::string& pattern);

    /// Children of `dotsObj`, anchored at its middle and named by their index.
    std::vector<Ref<Dot>> dots;
    /// In canvas units.
    float minVisitDistance = 20;
    std::string passwordStr = "2 4 6 8 0 3 7 5 1";
    TemplateId lineTemplate;
    Ref<Object> clickCatcher;
    Ref<Object> background;
    Ref<Object> dotsObj;
    SoundId gameStartAudio;
    SoundId connectedDotAudio;
    SoundId failureAudio;
    SoundId successAudio;
    Event<> onSuccess;
    Event<> onFailure;
    /// A game is running.
    bool started = false;

    void ShowPassword(const std::string& pattern);
    void StartGame(const std::string& pattern);
    void TurnOff();
    /// The dot that an entry of a pattern names, or absent.
    Ref<Dot> DotOf(const std::string& entry) const;

    static void Describe(Type<PasswordHUD>& type);

private:
    void OnStart() override { ResetState(); }
    void OnFrame() override;

    void ResetState();
    void Trace(Vec2 screenPoint);
    void UpdateMouseLine(Vec3 finger) const;
    void Visit(Dot& dot);
    void Judge();
    bool IsTraceRight() const;
    Ref<Object> CreateLine();
    void DrawLine(const Dot& start, const Dot& end);
    void SetColor(Color color);

    std::vector<Ref<Object>> lines;
    /// The rubber band from the last visited dot to the finger.
    Ref<Object> mouseLine;
    std::vector<Ref<Dot>> visitedDots;
    bool touchStarted = false;
};

}  // namespace Tavrisk
