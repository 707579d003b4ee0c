/*
 * Lets scene events drive the local player: each operation looks up the component it needs at the
 * moment of the call. GoTo and PowerUp also wait for an ending, by subscribing to the state's
 * event; the handler unsubscribes and then raises the matching scene event. PlayerSpawner is
 * separate and creates a character and the HUD when it is itself created.
 */
#include "game/player_gear/scripting/player_automator.h"

#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/scripted/scripted_states.h"

namespace Tavrisk {

const Register<PlayerAutomator, PlayerSpawner> types;

void PlayerAutomator::Describe(Type<PlayerAutomator>& type) {
    using T = PlayerAutomator;
    type.Fields<&T::onGoToCompleted, &T::onPowerUpCompleted, &T::pwUp>()
        .Operations<&T::Block, &T::Unblock, &T::KillPlayer, &T::SetState, &T::ResetState, &T::GoTo, &T::SetLookAt,
                    &T::FireAt, &T::ForceAim, &T::PowerUp, &T::PlayCinematic>();
}

void PlayerAutomator::SetState(const std::string& id) {
    if (const Ref<StateMachine> machine = GameManager::LocalPlayer<StateMachine>()) machine->Set(id);
}

void PlayerAutomator::ResetState() {
    if (const Ref<StateMachine> machine = GameManager::LocalPlayer<StateMachine>()) machine->Pop();
}

void PlayerAutomator::GoTo(Ref<Object> target) {
    const Ref<State_MC_GoTo> walk = GameManager::LocalPlayer<State_MC_GoTo>();
    if (!walk || !target) return;
    // The walk comes first: one that follows another leaves the state on its way in, which drops the listeners.
    walk->GoTo(target);
    // Keeps a single subscription when GoTo is called again during a walk, so onGoToCompleted is
    // raised once.
    walk->GoToEnded.RemoveAll(this);
    walk->GoToEnded.Add(this, &PlayerAutomator::OnGoToEnded);
}

void PlayerAutomator::OnGoToEnded() {
    // Unsubscribes before raising the event: a listener may call GoTo for the next leg, and
    // removing afterwards would drop that new subscription.
    if (const Ref<State_MC_GoTo> walk = GameManager::LocalPlayer<State_MC_GoTo>()) walk->GoToEnded.RemoveAll(this);
    onGoToCompleted();
}

void PlayerAutomator::SetLookAt(Ref<Object> target) {
    const Ref<Object> fighter = GameManager::LocalPlayerObject();
    if (fighter && target) fighter->SetForward(target->Position() - fighter->Position());
}

void PlayerAutomator::FireAt(Ref<Object> target) {
    if (const Ref<State_MC_Shoot> shoot = GameManager::LocalPlayer<State_MC_Shoot>()) shoot->FireAt(target);
}

void PlayerAutomator::ForceAim(Ref<Health> target) {
    if (const Ref<State_MC_Shoot> shoot = GameManager::LocalPlayer<State_MC_Shoot>()) shoot->ForceAim(target);
}

// PowerUp and OnPowerUpEnded both resolve the state here, so that the listener is taken off the
// state it was added to as long as pwUp and the local player stay the same.
Ref<State_MC_PowerUp> PlayerAutomator::PowerUpState() const {
    return pwUp ? pwUp : GameManager::LocalPlayer<State_MC_PowerUp>();
}

void PlayerAutomator::PowerUp() {
    const Ref<State_MC_PowerUp> powerUp = PowerUpState();
    if (!powerUp) return;
    powerUp->Set();
    powerUp->PowerUpEnded.Add(this, &PlayerAutomator::OnPowerUpEnded);
}

void PlayerAutomator::OnPowerUpEnded() {
    if (const Ref<State_MC_PowerUp> powerUp = PowerUpState()) powerUp->PowerUpEnded.RemoveAll(this);
    onPowerUpCompleted();
}

void PlayerAutomator::OnStart() { hudManager = HUDManager::Find(); }

void PlayerAutomator::PlayCinematic(bool on) {
    if (hudManager) hudManager->SetCinematic(on);
}

void PlayerSpawner::Describe(Type<PlayerSpawner>& type) {
    using T = PlayerSpawner;
    type.Fields<&T::characterTemplates, &T::characterName, &T::HUDCanvasTemplate, &T::disableSpawn>();
}

void PlayerSpawner::OnCreate() {
    if (!disableSpawn && !characterTemplates.empty()) {
        const auto index = static_cast<std::size_t>(characterName);
        // ZASK is 2, so a list of two templates falls back to index 0, which exists because an
        // empty list was ruled out above.
        Instantiate(characterTemplates[index < characterTemplates.size() ? index : 0],
                    {.position = Position(), .rotation = Rotation(), .parent = Self()});
    }
    // Outside the condition: the HUD is made even when disableSpawn is set or the list is empty.
    Instantiate(HUDCanvasTemplate);
}

}  // namespace Tavrisk
