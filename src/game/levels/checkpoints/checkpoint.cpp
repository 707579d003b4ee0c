/*
 * Ends a part of a level: entering the trigger saves the player into the snapshot and asks for the
 * next scene at once, while the walk and the ride play out in the old one. `OnTriggerEnter` and
 * `ForceCheckpoint` both set `playerHealth` and meet in `Use`, which saves before it opens the
 * scene. `LevelEndZone` saves nothing: it opens the result scene or raises its event.
 */
#include "game/levels/checkpoints/checkpoint.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/state_machine.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/player/movement/state_mc_move.h"

namespace Tavrisk {
namespace {

const Register<Checkpoint, LevelEndZone> types;

// Null both for a collider without the player's tag and for a tagged one without `Health`, so
// callers need a single test.
Ref<Health> PlayerOf(const Collider& collider) {
    return collider.Self().HasTag(Utils::TAG_PLAYER) ? collider.Get<Health>() : nullptr;
}

void OpenScene(const std::string& name) {
    if (const Ref<LevelManager> manager = LevelManager::Statics().instance) return manager->OpenScene(name);
    Engine::Current().LoadScene(name);
}

}  // namespace

void Checkpoint::Describe(Type<Checkpoint>& type) {
    using T = Checkpoint;
    type.Fields<&T::targetScene, &T::particleSys, &T::animator, &T::autoTrigger, &T::onZoneEnter, &T::triggered>()
        .Operations<&T::ForceCheckpoint, &T::SaveLocalPlayerState, &T::SaveState>();
}

void Checkpoint::OnBuild(Reader& reader) {
    if (!targetScene.empty() && !reader.GetContent().HasScene(targetScene)) reader.Fail("unknown scene " + targetScene);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    // `triggered` is set at the end of `Use`, so a later entry neither saves nor opens the scene
    // again.
    if (!autoTrigger || triggered || !PlayerOf(other)) return;
    playerHealth = PlayerOf(other);
    onZoneEnter();
    if (const Ref<State_MC_Move> stateMove = other.Get<State_MC_Move>()) {
        stateMove->GoTo(Position());
        stateMove->MoveToEnded.Add(this, &Checkpoint::OnLocationReached);
    }
    Use();
}

void Checkpoint::ForceCheckpoint() {
    // `triggered` is not consulted here, so a forced use works even after the zone was used. With
    // no local player the snapshot stays as it was, but the scene still opens.
    playerHealth = GameManager::LocalPlayerHealth();
    Use();
}

void Checkpoint::SaveLocalPlayerState() {
    if (const Ref<Health> health = GameManager::LocalPlayerHealth()) SaveHealthState(*health);
}

void Checkpoint::Use() {
    if (playerHealth) SaveHealthState(*playerHealth);
    if (particleSys) particleSys->Stop();
    OpenScene(targetScene);
    triggered = true;
}

// The scene changes behind a fade, during which this ride plays.
void Checkpoint::OnLocationReached() {
    // `elevating` is raised only once there is a player, and never lowered, so the ride starts
    // once.
    if (!playerHealth || std::exchange(elevating, true)) return;
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->Play();
    playerHealth->Get<State_MC_Move>()->MoveToEnded.Remove(this, &Checkpoint::OnLocationReached);
    // As a child of this object the player is carried along by the "Checkpoint_up" animation.
    playerHealth->Self().SetParent(Self());
    playerHealth->Get<StateMachine>()->Set("State_MC_Blocked");
    if (const Ref<NavAgent> agent = playerHealth->Get<NavAgent>()) agent->SetEnabled(false);
    if (animator) animator->Play("Checkpoint_up");
}

void LevelEndZone::Describe(Type<LevelEndZone>& type) {
    using T = LevelEndZone;
    type.Fields<&T::onZoneEnter, &T::autoTrigger, &T::triggered>();
}

void LevelEndZone::OnStart() {
    const Ref<HUDManager> hud = HUDManager::Find();
    // Looked up only when `autoTrigger` is on at the start; switching it on later leaves the
    // screen null.
    if (autoTrigger && hud) levelClearedScreen = hud->levelClearedScreen;
}

void LevelEndZone::OnTriggerEnter(Collider& other) {
    if (triggered || !PlayerOf(other)) return;
    LogInfo("Player entered");
    // The screen is only tested for presence, and the scene is what opens. Without a HUD or its
    // screen, `onZoneEnter` is raised even with `autoTrigger` on.
    if (autoTrigger && levelClearedScreen) {
        OpenScene("LevelComplete");
    } else {
        onZoneEnter();
    }
    if (const Ref<State_MC_Move> stateMove = other.Get<State_MC_Move>()) stateMove->GoTo(Position());
    triggered = true;
}

}  // namespace Tavrisk
