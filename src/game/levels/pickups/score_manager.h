#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Text;

/// A HUD counter of the run's orbs, or of the player's gems, that bounces when it changes.
class ScoreManager : public Component {
public:
    struct Shared {
        int score = 0;
        /// The counter of the run's orbs that started last.
        Ref<ScoreManager> instance;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    /// Shows the player's gems instead of the run's orbs.
    bool checkDiamonds = false;
    /// The first text on or below its object when unset.
    Ref<Text> text;

    static void ShowScore();

    static void Describe(Type<ScoreManager>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    int Shown() const;
    void Bounce() const;

    int prevScore = 0;
};

}  // namespace Tavrisk
