/*
 * Applies one on/off switch to the current sword's trail and hit box, looking both up afresh on
 * each call because the sword can change.
 */
#include "game/player/sword/player_sword_swoosh.h"

#include "engine/physics/collider.h"
#include "engine/render/lines.h"

namespace Tavrisk {

namespace {
const Register<PlayerSwordSwoosh> types;
}

void PlayerSwordSwoosh::Describe(Type<PlayerSwordSwoosh>& type) {
    using T = PlayerSwordSwoosh;
    type.Property<&T::IsStarted>("started").Operations<&T::StartTrail, &T::EndTrail>();
}

void PlayerSwordSwoosh::Switch(bool on) {
    // Recorded before the checks, so IsStarted() reports the last request even when there is no
    // sword to switch.
    started = on;
    const Ref<PlayerInventory> inventory = Get<PlayerInventory>();
    if (!inventory || !inventory->sword) return;
    if (const auto trail = inventory->sword->GetBelow<WeaponTrail>(true)) trail->emit = on;
    // Only the owner sees contacts; the other peers are told of its hits.
    if (const auto hitBox = inventory->sword->Get<BoxCollider>()) hitBox->SetEnabled(on && inventory->IsMine());
}

}  // namespace Tavrisk
