#include "game/levels/mechanisms/switch.h"

#include "game/core/utils.h"
#include "game/levels/battles/battle_manager.h"

namespace Tavrisk {
namespace {

constexpr float kSwitchDelay = 0.5f;

}  // namespace

void Switch::ActivateSwitch() {
    if (activated || BattleManager::Statics().battleInProgress) return;
    activated = true;
    StartRoutine(Utils::ExecuteAfterTime(kSwitchDelay, [this] { onSwitched(); }));
}

}  // namespace Tavrisk
