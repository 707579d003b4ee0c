/*
 * Three story states take the fighter over: a seat in the mecha, the gain of a power and a blast.
 * The seat hides the weapons on entry and shows them again on exit, through a remote sent to all
 * peers. The power-up collects its effects in a list as the clip runs, and End clears them and
 * parks the fighter in the blocked state. The blast ends itself by a timer.
 */
#include "game/player/scripted/scripted_states.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "game/player_gear/mecha/mecha_interactible.h"

namespace Tavrisk {
namespace {

constexpr float kSeatFade = 0.5f;
constexpr float kPowerUpFade = 0.2f;
constexpr float kEffectLinger = 1;
constexpr float kExplosionFade = 0.1f;
constexpr float kExplosionTime = 2;

const Register<State_MC_Pilot, State_MC_PowerUp, State_MC_ScriptedExplosion> types;

}  // namespace

void State_MC_Pilot::Describe(Type<State_MC_Pilot>& type) {
    type.Base<State>().Fields<&State_MC_Pilot::gunBone>().OwnerRemotes<&State_MC_Pilot::ShowWeapons>();
}

void State_MC_Pilot::OnEnter() {
    if (body) body->Stop();
    SendToAll<&State_MC_Pilot::ShowWeapons>(false);
    animator->SetBool("Pilot", true);
    animator->CrossFade("Pilot_Idle", kSeatFade);
}

void State_MC_Pilot::OnExit() {
    animator->SetBool("Pilot", false);
    // The field is emptied before the call, so a nested exit caused by ExitPlayer finds no mecha
    // and can't call it twice.
    if (const Ref<Mecha_Interactible> left = std::exchange(mecha, nullptr)) left->ExitPlayer(ViewId());
    SendToAll<&State_MC_Pilot::ShowWeapons>(true);
}

void State_MC_Pilot::ShowWeapons(bool bOn) {
    Utils::SetActive(gunBone, bOn);
    // The sword is scaled to nothing instead of being deactivated, so its object stays active
    // while unseen.
    if (inventory && inventory->sword) inventory->sword->SetLocalScale(bOn ? kOne : kZero);
}

void State_MC_PowerUp::Describe(Type<State_MC_PowerUp>& type) {
    using T = State_MC_PowerUp;
    type.Base<State>().Fields<&T::groundFXTemplate, &T::handFXTemplate>().Operations<&T::HandFX, &T::End>();
}

void State_MC_PowerUp::OnEnter() {
    animator->CrossFade("power_up", kPowerUpFade);
    effects.push_back(Instantiate(groundFXTemplate, Position()));
}

void State_MC_PowerUp::HandFX() {
    for (const Ref<Object>& bone : {inventory->swordHandBone, inventory->gunHandBone}) {
        if (!bone) continue;
        const Ref<Object> effect = Instantiate(handFXTemplate, bone->Position());
        // A failed spawn or a missing bone skips only that hand.
        if (!effect) continue;
        effect->SetParent(bone);
        effect->SetLocalScale(kOne);
        effects.push_back(effect);
    }
}

void State_MC_PowerUp::End() {
    // The exchange leaves the list empty, so a later power-up doesn't touch the effects of this
    // one.
    for (const Ref<Object>& effect : std::exchange(effects, {})) {
        if (!effect) continue;
        // Emission stops first, and the particles already in the air get the linger time to fade
        // before their object goes.
        if (const Ref<ParticleSystem> particles = effect->GetBelow<ParticleSystem>()) particles->Stop();
        effect->DestroyAfter(kEffectLinger);
    }
    PowerUpEnded();
    stateMachine->Set("State_MC_Blocked");
}

void State_MC_ScriptedExplosion::Describe(Type<State_MC_ScriptedExplosion>& type) {
    type.Base<State>().Operations<&State_MC_ScriptedExplosion::EndScriptedEvent>();
}

void State_MC_ScriptedExplosion::OnEnter() {
    if (!health->IsAlive()) return;
    if (body) body->Stop();
    animator->CrossFade("Scripted_Explosion", kExplosionFade);
    CallAfter<&State_MC_ScriptedExplosion::EndScriptedEvent>(kExplosionTime);
}

}  // namespace Tavrisk
