/*
 * Plays out a death in two stages. `Die` announces it to all peers and drops the pickups; each
 * peer then makes the body passable and starts the fall. Sinking follows, and destroys the body
 * after 0.6 seconds.
 */
#include "game/enemies/standard/state_erc_death.h"

#include "engine/physics/body.h"

namespace Tavrisk {
namespace {

const Register<State_ERC_Death> types;

constexpr float kSinkingTime = 0.6f;

}  // namespace

void State_ERC_Death::Describe(Type<State_ERC_Death>& type) {
    using T = State_ERC_Death;
    type.Base<EnemyDeathState>()
        .Fields<&T::deathFX, &T::deathFXdeltaY>()
        .Operations<&T::StartSinking>()
        .OwnerRemotes<&T::RpcOnDeath>();
}

void State_ERC_Death::Die() {
    health->Blink(Health::BLINK_WHITE);
    SendToAll<&State_ERC_Death::RpcOnDeath>();
    DropPickups();
}

void State_ERC_Death::RpcOnDeath() {
    MakePassable();
    SetAnimatorBool("IsDead", true);
    // Without the clip no event would call `StartSinking`, and the body would never be removed, so
    // it sinks at once.
    if (anim && health->playDeathAnimation)
        SetAnimatorTrigger("Dead");
    else
        StartSinking();
    Instantiate(deathFX, Position() + deathFXdeltaY * kUp);
    PlayClip(deathClip);
}

void State_ERC_Death::StartSinking() {
    EnableAgent(false);
    if (rigidbody) rigidbody->isKinematic = true;
    isSinking = true;
    Self().DestroyAfter(kSinkingTime);
}

void State_ERC_Death::OnUpdate() {
    if (isSinking) Sink();
}

}  // namespace Tavrisk
