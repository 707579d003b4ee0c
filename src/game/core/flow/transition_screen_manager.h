#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

enum class TransitionScreen { NONE, DAILY_REWARD, TUTORIAL_UPGRADE, UPGRADE_DEATH, TIPS };

/// The chain of screens between two levels.
class TransitionScreenManager : public Component {
public:
    static constexpr const char* kSceneName = "TransitionScreen";

    struct Shared {
        /// Opened at the end of the chain.
        std::string nextScene;
        /// The first screen of the next chain.
        TransitionScreen transitionScreen = TransitionScreen::NONE;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
