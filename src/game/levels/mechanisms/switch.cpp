/*
 * Runs a switch that the fighter strikes. A click asks for a walk, arrival queues a slash, and
 * only the hit, through TakeDamage, activates the switch; wiring may also call ActivateSwitch
 * directly. Activation changes the look at once, raises onSwitched after a delay and, unless
 * timerBeforeReset is kNeverResets, schedules Reset, which restores health and look.
 */
#include "game/levels/mechanisms/switch.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/interaction/indicator.h"
#include "game/levels/mechanisms/mechanism_parts.h"
#include "game/player/sword/state_mc_slash.h"

namespace Tavrisk {
namespace {

const Register<Switch> types;

constexpr float kSwitchDelay = 0.5f;
constexpr float kStrikingReach = 0.4f;

Ref<Renderer> RendererOf(Ref<Object> marker) { return marker ? marker->Get<Renderer>() : nullptr; }

}  // namespace

void Switch::Describe(Type<Switch>& type) {
    using T = Switch;
    type.Fields<&T::startObj, &T::indicator, &T::subIndicator, &T::particleSystem, &T::starsParticleSystem,
                &T::activeMaterial, &T::forceLookAt, &T::timerBeforeReset, &T::onSwitched, &T::onReset, &T::activated>()
        .Operations<&T::ActivateSwitch, &T::Reset>();
}

void Switch::OnStart() {
    if (const Ref<Health> health = Get<Health>()) health->Damaged.Add(this, &Switch::TakeDamage);
    if (const Ref<Renderer> rend = RendererOf(indicator)) defaultMaterial = rend->material;
    path = Utils::GetObjectPath(Self());
    Ref<Switch>& registered = GameManager::Statics().switches[path];
    // The first switch keeps the path; a later one with the same path stays out of the registry
    // but can still be struck, since Damaged was connected above.
    if (registered) return LogError("Switch with path '{}' already exists", path);
    registered = this;
}

Ref<Object> Switch::OnClicked() { return activated ? nullptr : AwaitArrivalAt(GetStartObj()); }

void Switch::OnLocationReached() {
    const Ref<Object> spot = GetStartObj();
    if (!spot || !AcceptArrivalCloserThan(spot->Position(), kStrikingReach)) return;
    const Ref<State_MC_Slash> slash = GameManager::LocalPlayer<State_MC_Slash>();
    if (!slash) return;
    slash->Set();
    slash->ResetCombos();
    slash->pendingSlashes.emplace_back("DiagonalLeft");
    if (forceLookAt) slash->Self().SetForward(Normalized(Position() - spot->Position()));
}

void Switch::TakeDamage(const Hit& hit) {
    // Only a player's hit counts; a sourceId of -1 is turned away without a lookup.
    if (hit.sourceId != -1 && GameManager::FindPlayerNetwork(hit.sourceId)) ActivateSwitch();
}

void Switch::ActivateSwitch() {
    if (activated || BattleManager::Statics().battleInProgress) return;
    if (const Ref<Health> health = Get<Health>()) health->currentHealth = 0;
    PlayOwnSound(Self());
    activated = true;
    ShowLook();
    // Both delays run from the activation: with timerBeforeReset at 5, onSwitched comes at 0.5 s
    // and Reset at 5 s.
    StartRoutine(Utils::ExecuteAfterTime(kSwitchDelay, [this] { onSwitched(); }));
    if (timerBeforeReset == kNeverResets) return;
    const auto seconds = static_cast<float>(timerBeforeReset);
    if (const Ref<IndicatorTimer> timer = Get<IndicatorTimer>()) timer->StartTimer(seconds);
    CallAfter<&Switch::Reset>(seconds);
}

void Switch::Reset() {
    if (const Ref<Health> health = Get<Health>()) {
        // With no points left it was killed and dropped from the registry, where strokes look for their targets.
        health->currentHealth = 1;
        if (std::exchange(health->isDead, false) && health->netId != -1)
            GameManager::RegisterHealth(health->netId, *health);
    }
    // After an activation the switch still counts as activated while listeners run, so one that
    // calls ActivateSwitch here is turned away.
    onReset();
    activated = false;
    ShowLook();
}

void Switch::ShowLook() {
    // Both markers return to the material that the indicator had at the start, the only one
    // OnStart keeps.
    for (const Ref<Object>& marker : {indicator, subIndicator}) {
        if (const Ref<Renderer> rend = RendererOf(marker))
            rend->material = activated ? activeMaterial : defaultMaterial;
    }
    SetEmitting(particleSystem, !activated);
    SetEmitting(starsParticleSystem, !activated);
    const Ref<Animator> animator = indicator ? indicator->Get<Animator>() : nullptr;
    if (animator) animator->CrossFade(activated ? "active" : "updown", 1);
}

}  // namespace Tavrisk
