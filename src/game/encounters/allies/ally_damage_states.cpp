/*
 * Takes the hits on an ally and plays its flinch, and turns its death into a game over. A hit
 * passes the filters in `TakeDamage`, lowers armor or health, shows its number and, without armor,
 * leads to a reaction. Death has two parts: the owner stops the run and counts down to the
 * game-over panel, while a remote call plays the fall.
 */
#include "game/encounters/allies/ally_damage_states.h"

#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/interaction/fighter_hold.h"
#include "game/levels/level_manager.h"
#include "game/levels/network/player_network.h"
#include "game/player/damage/state_mc_death.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<State_NPC_Hit, State_NPC_Death> types;

constexpr Color kNumberColor{1, 0, 0, 1};
constexpr float kFlinchTime = 0.2f;
constexpr float kKillPush = 8;
constexpr float kDeathFade = 0.2f;

}  // namespace

void State_NPC_Hit::Describe(Type<State_NPC_Hit>& type) {
    using T = State_NPC_Hit;
    type.Base<EnemyHitState>().Fields<&T::reactToHit, &T::onlyIfVisible>().OwnerRemotes<&T::RpcPlayHit>();
}

void State_NPC_Hit::OnInit() {
    serverOnly = true;
    sumsNumbers = false;
    Listen();
    AllowEach({"State_NPC_Hit", "State_NPC_Death"});
}

bool State_NPC_Hit::Ignores(const Hit& hit) const {
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    // Besides the local player's own hits, this drops hits from anyone once that player is dead.
    if (player && (hit.sourceId == player->ViewId() || !player->IsAlive())) return true;
    return onlyIfVisible && health->renderer && !health->renderer->IsVisible();
}

void State_NPC_Hit::TakeDamage(const Hit& hit) {
    if (Ignores(hit) || !Admits(hit)) return;
    // Read before the armor is lowered, so the hit that breaks the armor still counts as armored
    // and causes no flinch.
    const bool armored = health->hasArmor;
    const int shown = armored ? HitArmor(hit) : hit.amount;
    if (!armored) LowerHealth(hit.amount);
    LevelManager::Statics().npcHit = true;
    SendHitEffect(hit);
    SendToAll<&EnemyHitState::RpcDisplayDamage>(Position(), shown, Utils::GetArrayFromColor(kNumberColor));
    if (!armored) React(hit);
    const Ref<PlayerNetwork> attacker = GameManager::FindPlayerNetwork(hit.sourceId);
    // Only the direction away from the attacker matters, not the distance. An ally at (3, 0, 4)
    // from the attacker has the unit direction (0.6, 0, 0.8) and is pushed by (4.8, 0, 6.4).
    if (attacker && !health->IsAlive()) Push(kKillPush * Normalized(Position() - attacker->Position()));
}

// Gun and dash hits leave armor untouched and show 0. Other kinds lower it and show the full
// amount of the hit, even if less armor was left.
int State_NPC_Hit::HitArmor(const Hit& hit) {
    const HitKind kind = KindOf(hit);
    if (kind == HitKind::Gun || kind == HitKind::Dash) return 0;
    if (kind == HitKind::Blast)
        LowerArmorWithOverflow(hit.amount);
    else
        LowerArmor(hit.amount);
    return hit.amount;
}

void State_NPC_Hit::React(const Hit& hit) {
    CreditCombo(hit);
    // A dash stuns instead of causing a flinch where the ally has a stunned state, even with
    // `reactToHit` off. The combo credit, blink and push happen in either case.
    if (KindOf(hit) == HitKind::Dash && stateMachine->Has(EnemyStateId::STUNNED))
        stateMachine->Set(EnemyStateId::STUNNED);
    else if (reactToHit)
        Set();
    BlinkWhite();
    Push(hit.effect);
}

void State_NPC_Hit::OnEnter() { SendToAll<&State_NPC_Hit::RpcPlayHit>(); }

void State_NPC_Hit::RpcPlayHit() {
    PlayPackSound(&EnemySoundPack::swordHitAudio);
    PlayAnimation("hit");
    CallAfter<&State::Exit>(kFlinchTime);
}

void State_NPC_Hit::OnExit() {
    if (!health->IsAlive()) SendToAll<&EnemyHitState::RpcCleanHandler>();
}

void State_NPC_Death::Describe(Type<State_NPC_Death>& type) {
    using T = State_NPC_Death;
    type.Base<State>().Fields<&T::timerBeforeSplashScreen, &T::stateId>().OwnerRemotes<&T::RpcDie>();
}

void State_NPC_Death::OnEnter() {
    // Only the owner stops the run, so the death is counted once and not on each peer.
    if (IsMine()) StopTheRun();
    SendToAll<&State_NPC_Death::RpcDie>();
}

void State_NPC_Death::StopTheRun() {
    if (const Ref<BattleManager> battle = BattleManager::Statics().currentBattleManager) battle->StopBattleMusic();
    HoldFighter();
    // Replaces the whole target list, leaving the camera on the dying ally alone.
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->targets = {Self()};
    StageDeath(true);
    ++LevelManager::Statics().playerDeathCount;
}

void State_NPC_Death::RpcDie() {
    SetAnimatorBool("IsDead", true);
    SetAnimatorTrigger("Dead");
    CrossFade("Death", kDeathFade);
    if (rigidbody) {
        // Stopped first and then made kinematic, so that no leftover speed or later force moves
        // the body.
        rigidbody->Stop();
        rigidbody->isKinematic = true;
    }
    dying = true;
}

void State_NPC_Death::OnUpdate() {
    if (!IsMine()) return;
    // At normal speed a step is 0.02, so 1.5 lasts about 75 frames; at a time scale of 0.05 the
    // step is 0.001 and it lasts about 1500.
    timerBeforeSplashScreen -= Clock::PhysicsStep();
    // `dying` is cleared only once the time is up, so the panel opens once. If `RpcDie` has not
    // run by then, the check repeats in later frames.
    if (timerBeforeSplashScreen > 0 || !std::exchange(dying, false)) return;
    if (const Ref<HUDManager> hud = HUDManager::Find()) Utils::SetActive(hud->gameOver, true);
}

}  // namespace Tavrisk
