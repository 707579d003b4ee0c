/*
 * Runs a combo that lifts one enemy, strikes it in the air and slams it down. Entry sends the
 * combo grade to the peers, whose copies then start the clips; sword contacts are relayed to
 * ComboSwordHitEnemy, and the peer that owns the enemy judges, lifts and hurts it there. The clips
 * then call EnemyFall and EnemyDown, which release the enemy and hurt foes around the fighter. A
 * combo that ends before its slam lets go of the enemy through DropEnemy instead, so the hold is
 * undone on either path.
 */
#include "game/player/combos/state_mc_combo.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"
#include "game/encounters/area_damage.h"
#include "game/enemies/standard/state_erc_levitation.h"
#include "game/player/blow_check.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

constexpr const char* kComboName = "Combo";
constexpr const char* kHitFoe = "combo_hit_foe";
constexpr float kHitShake = 0.02f;
constexpr float kSlamShake = 0.08f;
constexpr float kSlamRadius = 2;
constexpr float kSlamEffectScale = 0.3f;
constexpr int kBattleBonus = 2;

const Register<State_MC_Combo> types;

}  // namespace

void State_MC_Combo::Describe(Type<State_MC_Combo>& type) {
    using T = State_MC_Combo;
    type.Base<ComboState>()
        .Fields<&T::levitationTransform, &T::FXFallTemplate, &T::fallAudio>()
        .SharedFields<&Shared::comboInProgress>()
        .Operations<&T::EnemyFall, &T::EnemyDown>()
        .OwnerRemotes<&T::RpcLaunchCombo, &T::ComboSwordHitEnemy>();
}

void State_MC_Combo::OnInit() {
    Statics().comboInProgress.clear();
    // The check is made anew at each request: a hit is turned away while comboEnded is false and
    // let in after the slam.
    Allow("State_MC_Hit", [this](const std::string& /*data*/) { return IsStateHitAllowed(); });
}

void State_MC_Combo::OnEnter() {
    BeginCombo(1);
    // The grade is read once here and sent, so the peers do not consult combo counters of their
    // own.
    SendToAll<&State_MC_Combo::RpcLaunchCombo>(static_cast<int>(ComboManager::GetComboType()));
    StartTargeting();
    SwitchColliders(false);
    Statics().comboInProgress = AERIAL;
}

void State_MC_Combo::RpcLaunchCombo(int comboType) {
    if (!NetChecks::Accept(IsComboGrade(comboType), "no such combo grade")) return;
    // Here rather than on entry, which the other peers do not run.
    comboEnded = false;
    // Cleared before the intro plays, or the flag set by the last combo's lift would carry over
    // into this one.
    animator->SetBool(kHitFoe, false);
    Launch(comboType, "Combo_Slash_Up_Intro");
}

void State_MC_Combo::OnUpdate() {
    if (!comboEnded) KeepTrail();
    // Waits for the slam as well as the idle clip, so that passing through "Idle_w" earlier does
    // not end the combo.
    if (comboEnded && IsMine() && animator->IsIn("Idle_w")) Exit();
    if (!enemyHealth) StepLunge(kLungeMetresPerFrame);
}

void State_MC_Combo::OnExit() {
    FinishCombo();
    DropEnemy();
    SwitchColliders(true);
}

void State_MC_Combo::OnFrame() {
    // The peer that holds the enemy runs no exit when the fighter is another peer's.
    if (enemyHealth && !IsCurrent()) DropEnemy();
}

void State_MC_Combo::SetClosestTarget() {
    // While an enemy is held the fighter keeps its facing, even if another foe comes nearer.
    if (!enemyHealth) FaceAndLunge(GetClosestObject(Utils::TAG_FOE, false));
}

void State_MC_Combo::OnEnemyHit(int enemyNetId, const Hit& hit) {
    if (IsCurrent()) RelayHit<&State_MC_Combo::ComboSwordHitEnemy>(enemyNetId, hit);
}

void State_MC_Combo::ComboSwordHitEnemy(int enemyNetId, int damage, Vec3 position, DamageType type, int hitID,
                                        Vec3 effect, int sourceId) {
    // Once an enemy is lifted it takes every hit, whichever enemy the sword touched.
    const Ref<Health> target = enemyHealth ? enemyHealth : GameManager::FindHealth(enemyNetId);
    // An unknown id gives null and an enemy owned elsewhere is left to its owner; both cases go
    // straight to the count below.
    if (target && target->IsMine()) {
        const Hit hit{damage, position, type, hitID, effect, sourceId, ""};
        if (!IsPlausibleBlow(BlowKind::AerialCombo, *this, *target, hit)) return;
        // The blow that tries to lift makes no punch sound. Later blows on the held enemy do,
        // unless its invulnerability timer is still running.
        if (!enemyHealth)
            TryLift(*target);
        else if (target->unvulnerabilityTimer <= 0)
            PlayPunch();
        Strike(*target, hit, kComboName);
        CameraFollow::ShakeMain(kHitShake);
    }
    // Outside the ownership test, so peers that do not own the target count the contact too. An
    // owner that refused the blow has already returned.
    CountContact(sourceId, kBattleBonus);
}

void State_MC_Combo::TryLift(Health& enemy) {
    const Ref<State_ERC_Levitation> levitation = enemy.Get<State_ERC_Levitation>();
    // An enemy that cannot be lifted is still struck by the caller. enemyHealth stays empty, so
    // the next contact tries again, perhaps on a different enemy.
    if (!levitation || !enemy.CanLevitate()) return;
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->ZoomIn(true);
    const Ref<State_MC_Move> stateMove = Get<State_MC_Move>();
    levitation->levitationTarget = levitationTransform;
    levitation->playerTransform = stateMove && stateMove->targetRoot ? stateMove->targetRoot : Ref<Object>(Self());
    levitation->Set();
    enemyHealth = enemy;
    animator->SetBool(kHitFoe, true);
}

void State_MC_Combo::PlayPunch() const {
    if (const Ref<State_MC_Slash> stateSlash = Get<State_MC_Slash>()) PlayOnce(stateSlash->punchAudio);
}

void State_MC_Combo::EnemyFall() {
    // The levitation state is used without a null check because TryLift holds no enemy that lacks
    // one.
    if (enemyHealth) enemyHealth->Get<State_ERC_Levitation>()->StartFall();
}

void State_MC_Combo::EnemyDown() {
    StopListeningToSword();
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) {
        camera->ShakeStop();
        camera->Shake(kSlamShake);
        camera->ZoomOut();
    }
    PlayOnce(fallAudio);
    // The hold ends before the down state is set and before Slam. Where no enemy is held this
    // gives null, and the shake, sound and slam still happen.
    if (const Ref<Health> enemy = ReleaseEnemy()) {
        if (const Ref<State_ERC_Down> down = enemy->Get<State_ERC_Down>()) down->Set();
    }
    Slam();
    SwitchTrail(false);
    // Opens the way for hits through IsStateHitAllowed and for the exit in OnUpdate, and stops
    // KeepTrail from being called again.
    comboEnded = true;
    moveTowardTarget = false;
    Statics().comboInProgress.clear();
}

Ref<Health> State_MC_Combo::ReleaseEnemy() {
    // Empties the field as it reads it, so a second release finds nothing: after EnemyDown, the
    // DropEnemy in OnExit returns early.
    const Ref<Health> enemy = std::exchange(enemyHealth, nullptr);
    if (!enemy) return nullptr;
    const Ref<State_ERC_Levitation> levitation = enemy->Get<State_ERC_Levitation>();
    levitation->levitationTarget = nullptr;
    levitation->UpdateLife();
    return enemy;
}

void State_MC_Combo::DropEnemy() {
    const Ref<Health> enemy = ReleaseEnemy();
    if (!enemy) return;
    enemy->Get<State_ERC_Levitation>()->Exit();
    // No slam will come to undo the zoom of the lift.
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->ZoomOut();
}

void State_MC_Combo::Slam() const {
    if (const Ref<Object> effect = Instantiate(FXFallTemplate, Position() + kForward))
        effect->SetLocalScale(kOne * kSlamEffectScale);
    const Ref<Sword> sword = CurrentSword();
    if (!sword) return;
    // Objects without a network view count as foes whatever their team; those with one must be of
    // another team.
    const auto isFoe = [this](const Health& other) { return !other.HasView() || other.teamId != health->teamId; };
    for (const Ref<Health>& target : OwnedTargetsIn({.center = Position(), .radius = kSlamRadius, .accepts = isFoe})) {
        if (!target) continue;
        // The cast drops the fraction, so 12.9 becomes 12. The slam does not go through Strike,
        // and comboBonusDamages is not added here.
        target->TakeDamage({.amount = static_cast<int>(sword->damage),
                            .point = target->HasView() ? kZero : target->Position(),
                            .type = DamageType::SWORD,
                            .sourceId = ViewId()});
    }
}

}  // namespace Tavrisk
