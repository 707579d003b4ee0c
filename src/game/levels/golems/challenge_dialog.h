#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The HUD screen on which a golem offers its challenge.
class ChallengeDialog : public Component {};

/// The HUD screen that shows what a challenge has won.
class ChallengeRewardDialog : public Component {};

}  // namespace Tavrisk
