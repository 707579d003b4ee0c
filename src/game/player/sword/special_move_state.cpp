/*
 * Gives the special moves their shared handling of trail, swing and battle bonus.
 */
#include "game/player/sword/special_move_state.h"

#include "game/player/sword/player_sword_swoosh.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {

bool SpecialMoveState::IsTrailStarted() const {
    const Ref<PlayerSwordSwoosh> swordTrail = Get<PlayerSwordSwoosh>();
    return swordTrail && swordTrail->IsStarted();
}

void SpecialMoveState::KeepTrail() const {
    if (!IsTrailStarted()) SwitchTrail(true);
}

void SpecialMoveState::NewSwing() const {
    if (const Ref<Sword> sword = CurrentSword()) sword->ResetHit();
}

void SpecialMoveState::CountContact(int sourceId, int battleBonus) const {
    // The bonus is tied to the source id, while the new swing below follows every contact, so the
    // same enemy can be struck again.
    if (sourceId == ViewId()) ComboManager::Statics().battleBonus += battleBonus;
    NewSwing();
}

}  // namespace Tavrisk
