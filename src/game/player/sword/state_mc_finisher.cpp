/*
 * Runs the finisher from entry to the end of its clip. Entering readies the sword and sends the
 * clip to the peers, and the owner leaves the state once that clip has played. A sword contact is
 * relayed as a finisher blow, and the peer that owns the enemy checks it and applies the damage.
 */
#include "game/player/sword/state_mc_finisher.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/player/blow_check.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

constexpr const char* kClip = "Slash_finish1";
constexpr float kShoutVolume = 1.5f;
constexpr float kHitShake = 0.06f;
constexpr int kBattleBonus = 1;

const Register<State_MC_Finisher> types;

}  // namespace

void State_MC_Finisher::Describe(Type<State_MC_Finisher>& type) {
    using T = State_MC_Finisher;
    type.Base<State>()
        .Fields<&T::finishFX, &T::attackAudio>()
        .OwnerRemotes<&T::RpcLaunchFinisher, &T::FinishSwordHitEnemy>();
}

void State_MC_Finisher::OnInit() { Allow("State_MC_Death"); }

void State_MC_Finisher::OnEnter() {
    PlayOnce(attackAudio, kShoutVolume);
    ListenToSword();
    NewSwing();
    if (const Ref<Sword> sword = CurrentSword()) sword->gestureName = "Finisher";
    SendToAll<&State_MC_Finisher::RpcLaunchFinisher>();
    PlayFX();
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->ZoomIn(true);
}

void State_MC_Finisher::OnUpdate() {
    // Comes before the ownership test, so the trail is kept up on peers that do not own the
    // fighter too.
    KeepTrail();
    if (!IsMine()) return;
    if (animator->IsIn(kClip))
        comboStarted = true;
    else if (comboStarted)
        stateMachine->Pop();
}

void State_MC_Finisher::OnExit() {
    SwitchTrail(false);
    StopListeningToSword();
    // Left set, it would make the next finisher pop before its clip had begun.
    comboStarted = false;
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->ZoomOut();
}

void State_MC_Finisher::PlayFX() const {
    if (finishFX) finishFX->Play();
}

void State_MC_Finisher::RpcLaunchFinisher() {
    animator->Replay(kClip);
    SwitchTrail(true);
}

void State_MC_Finisher::OnEnemyHit(int enemyNetId, const Hit& hit) {
    // Contacts reported while another state is current are not finishers and are dropped.
    if (!IsCurrent()) return;
    Hit blow = hit;
    blow.type = DamageType::FINISHER;
    RelayHit<&State_MC_Finisher::FinishSwordHitEnemy>(enemyNetId, blow);
}

void State_MC_Finisher::FinishSwordHitEnemy(int enemyNetId, int damage, Vec3 position, DamageType type, int hitID,
                                            Vec3 effect, int sourceId) {
    const Ref<Health> enemy = GameManager::FindHealth(enemyNetId);
    if (!enemy) return;
    if (enemy->IsMine()) {
        const Hit hit{damage, position, type, hitID, effect, sourceId, ""};
        if (!IsPlausibleBlow(BlowKind::Finisher, *this, *enemy, hit)) return;
        // The bonus is added after the check, which therefore judges the bare damage: a blow of 30
        // with a bonus of 5 is checked as 30 and dealt as 35.
        enemy->TakeDamage({damage + health->comboBonusDamages, position, type, hitID, effect, sourceId, ""});
        CameraFollow::ShakeMain(kHitShake);
    }
    // Also reached where the enemy belongs to another peer, but not after a blow that failed the
    // check.
    CountContact(sourceId, kBattleBonus);
}

}  // namespace Tavrisk
