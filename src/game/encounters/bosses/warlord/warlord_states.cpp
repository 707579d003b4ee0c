/*
 * Runs the warlord's fight as a set of states. The default state advances its countdowns and, when
 * one comes due, switches the state machine by name to that attack, whose Launch has every peer
 * play the clip through a remote. Events on the clips then call back, for instance into Fire for
 * each ball. Minions are remembered by the summon state so that the final phase can kill them, and
 * that phase ends in a charged blast started by PlayFinalAttack.
 */
#include "game/encounters/bosses/warlord/warlord_states.h"

#include "game/core/utils.h"
#include "game/encounters/bosses/attack_countdown.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<CKG_FollowPlayer, State_CKG_Default, State_CKG_Atk_DoubleHands, State_CKG_Atk_FireBalls,
               State_CKG_Atk_Punch, State_CKG_Atk_Summon, State_CKG_Hit, State_CKG_Death>
    types;

constexpr const char* kHitState = "State_CKG_Hit";
constexpr const char* kDeathState = "State_CKG_Death";
constexpr const char* kDoubleSlamClip = "Atk_Boom_Boom 1";

/// Degrees from the arena's reference at which there is no slam.
constexpr float kSlamArc = 50;
constexpr int kHealPoints = 40;
/// Living members of the wave, the warlord among them, above which it calls no more.
constexpr int kCrowdLimit = 8;
constexpr float kSummonFade = 0.1f;
constexpr float kChargeTime = 1;
constexpr float kLastBlowShake = 0.05f;

// Clip events can switch the follower off, and a clip that is cut short may not reach the event
// that switches it on again. States that need the warlord to turn therefore call this on entry.
void FollowPlayer(const Component& warlord) {
    if (const Ref<CKG_FollowPlayer> follower = warlord.Get<CKG_FollowPlayer>()) follower->SetEnabled(true);
}

}  // namespace

void CKG_FollowPlayer::Describe(Type<CKG_FollowPlayer>& type) { type.Fields<&CKG_FollowPlayer::rotationSpeed>(); }

/// Keeps the target it found at its start.
void CKG_FollowPlayer::OnFrame() {
    if (target) TurnTowards(Self(), target->Position(), rotationSpeed);
}

void State_CKG_Default::Describe(Type<State_CKG_Default>& type) {
    using T = State_CKG_Default;
    type.Base<GiantIdleState>()
        .Fields<&T::timerBeforeDoubleHands, &T::timerBeforeFireBalls, &T::timerBeforePunch, &T::timerBeforeSummon>()
        .Fields<&T::laughClip>()
        .Operations<&T::Heal>();
}

void State_CKG_Default::OnInit() {
    AllowEach({kHitState, kDeathState});
    const Ref<EnemyWave> wave = health->wave;
    // The wave's first object sets the facing from which the slam arc is measured. Without a wave
    // or such an object, the warlord's own facing at init is used.
    const Ref<Object> reference = wave && !wave->miscObjects.empty() ? wave->miscObjects.front() : nullptr;
    originalRotation = reference ? reference->Rotation() : Rotation();
}

void State_CKG_Default::OnEnter() {
    FollowPlayer(*this);
    GiantIdleState::OnEnter();
}

void State_CKG_Default::OnUpdate() {
    // Every death in this fight may be answered with a revival.
    LevelManager::Statics().revived = false;
    // Without a living opponent the countdowns stand still; this update only looks for a new one.
    if (!HasLivingTarget()) return target.TakeClosest();
    // The order is a priority: a countdown advances only if the ones before it did not come due in
    // this update. When the slam is due, the other three miss a step, and no two attacks can be
    // set at once.
    if (IsSlamDue())
        stateMachine->Set("State_CKG_Atk_DoubleHands");
    else if (CountTowardsAttack(curFireBallsTimer, timerBeforeFireBalls, CountdownPace::Erratic))
        stateMachine->Set("State_CKG_Atk_FireBalls");
    else if (CountTowardsAttack(curPunchTimer, timerBeforePunch, CountdownPace::Erratic))
        stateMachine->Set("State_CKG_Atk_Punch");
    else if (CountTowardsAttack(curSummonTimer, timerBeforeSummon, CountdownPace::Erratic))
        stateMachine->Set("State_CKG_Atk_Summon");
}

bool State_CKG_Default::IsSlamDue() {
    // The slam counts only within 50 degrees of the reference, and leaving that arc throws the
    // progress away. A timer at 5 of 6 goes on counting at 49 degrees, but falls to 0 at 50 and
    // must start over.
    if (Angle(originalRotation, Rotation()) < kSlamArc)
        return CountTowardsAttack(curHandsTimer, timerBeforeDoubleHands, CountdownPace::Erratic);
    curHandsTimer = 0;
    return false;
}

void State_CKG_Default::Heal() {
    health->AddHealthPoints(kHealPoints);
    PlayOneShot(laughClip);
}

void WarlordAttack::OnInit() { AllowEach({kHitState, kDeathState}); }

void State_CKG_Atk_DoubleHands::Describe(Type<State_CKG_Atk_DoubleHands>& type) {
    type.Base<State>().OwnerRemotes<&State_CKG_Atk_DoubleHands::RpcPlayDoubleHands>();
}

void State_CKG_Atk_DoubleHands::RpcPlayDoubleHands() {
    // The remote carries no clip, so each peer chooses from its own copy of the health. With a
    // starting health of 100, 50 points still give the single slam and 49 give the double one.
    FadeTo(health->currentHealth < health->startingHealth / 2 ? kDoubleSlamClip : clip);
}

// The choice made in RpcPlayDoubleHands is not stored, so both clips have to be tested; with the
// first alone, a double slam would not count as being on its clip.
bool State_CKG_Atk_DoubleHands::IsOnClip() const { return IsPlaying(clip) || IsPlaying(kDoubleSlamClip); }

void State_CKG_Atk_FireBalls::Describe(Type<State_CKG_Atk_FireBalls>& type) {
    type.Base<State>().OwnerRemotes<&State_CKG_Atk_FireBalls::RpcPlayFireBalls>();
}

void State_CKG_Atk_FireBalls::Fire() {
    const Ref<Gun> gun = Get<Gun>();
    if (!gun) return;
    // Read anew for each shot, so the balls of one clip follow the barrel as it moves. They leave
    // along its forward axis, not straight at the target.
    const Pose barrel = gun->BarrelPose();
    gun->Fire({.startPos = barrel.position,
               .dirToShoot = barrel.rotation * kForward,
               .force = false,
               .muzzleOn = false,
               .ownerView = View()});
}

void State_CKG_Atk_Punch::Describe(Type<State_CKG_Atk_Punch>& type) {
    type.Base<State>().OwnerRemotes<&State_CKG_Atk_Punch::RpcPlayPunch>();
}

void State_CKG_Atk_Summon::Describe(Type<State_CKG_Atk_Summon>& type) {
    using T = State_CKG_Atk_Summon;
    // Summoner has no description of its own, so its four fields are listed here beside the
    // state's spawnClip.
    type.Base<State>()
        .Fields<&T::SummonFXTemplate, &T::summonClip, &T::spawnClip, &T::summonWaves, &T::summonPoints>()
        .Operations<&T::KillAll>()
        .OwnerRemotes<&T::RpcPlaySummon>();
}

void State_CKG_Atk_Summon::OnInit() {
    // This override replaces the shared one, so without the call the attack would lose its
    // permission to give way to a hit or to the final phase.
    WarlordAttack::OnInit();
    // The wave's first object is the reference of the slam.
    AdoptArena(*health, 1);
}

void State_CKG_Atk_Summon::Launch() {
    // At 8 living members the call goes ahead; at 9 the state leaves before any clip or minion.
    // The limit holds back the next call, not the size of the present one, and without a wave
    // there is no limit.
    if (health->wave && health->wave->aliveCount > kCrowdLimit) return Exit();
    SendToAll<&State_CKG_Atk_Summon::RpcPlaySummon>();
    StartRoutine<&State_CKG_Atk_Summon::SummonRoutine>();
}

Routine State_CKG_Atk_Summon::SummonRoutine() {
    co_await Seconds(SUMMON_DELAY);
    // A hit or the final phase may have ended the attack during the delay. Minions arriving after
    // that would also have missed the KillAll that State_CKG_Death runs on entry.
    if (!IsCurrent()) co_return;
    PlayOneShot(spawnClip);
    // Added to those of earlier calls, so that KillAll reaches the minions of every call.
    std::ranges::copy(Summon(*health, target.GetObject()), std::back_inserter(summonedEnemyHealths));
}

void State_CKG_Atk_Summon::KillAll() {
    for (const Ref<Health>& minion : summonedEnemyHealths) {
        // Nothing here trims the list, so it can hold minions that are already dead or whose
        // object is gone.
        if (minion && minion->IsAlive()) minion->Kill();
    }
}

void State_CKG_Atk_Summon::RpcPlaySummon() {
    FadeTo(clip, kSummonFade);
    PlayOneShot(summonClip);
}

void State_CKG_Hit::OnInit() {
    GiantHitState::OnInit();
    AllowEach({kHitState, kDeathState});
}

void State_CKG_Hit::ApplyDamage(const Hit& hit, Outcome& outcome) {
    // The amount is set before the base handles the hit: an ordinary hit of 25 becomes 1, while a
    // super hit of 25 stays 25. A shielded outcome is left as it came.
    if (hit.type != DamageType::SUPER && !outcome.shielded) outcome.amount = 1;
    GiantHitState::ApplyDamage(hit, outcome);
}

void State_CKG_Death::Describe(Type<State_CKG_Death>& type) {
    using T = State_CKG_Death;
    type.Base<State>()
        .Fields<&T::camTargetFinalAttack, &T::AttackFX, &T::chargeClip>()
        .Operations<&T::PlayFinalAttack, &T::ActivateFX>()
        .OwnerRemotes<&T::RpcPlayDeath>();
}

void State_CKG_Death::OnEnter() {
    // The phase can begin with up to 10 points left, as IsValid allows. They are removed by
    // assignment, not by Kill, and the wave is told later, by CatKingEvents::FinalAttack.
    health->currentHealth = 0;
    FollowPlayer(*this);
    if (const Ref<State_CKG_Atk_Summon> stateSummon = Get<State_CKG_Atk_Summon>()) stateSummon->KillAll();
    target.StartRefreshing(TARGET_CHECK_INTERVAL);
    SendToAll<&State_CKG_Death::RpcPlayDeath>();
    if (const Ref<DialogAI> dialog = GetBelow<DialogAI>()) dialog->PlayDialog();
}

void State_CKG_Death::OnUpdate() {
    if (!HasLivingTarget()) target.TakeClosest();
    // Repeated on each update for as long as the effect is active, which turns a single shake into
    // a lasting one.
    if (AttackFX && AttackFX->IsActive()) CameraFollow::ShakeMain(kLastBlowShake);
}

void State_CKG_Death::PlayFinalAttack() {
    PlayOneShot(chargeClip);
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (camera && camTargetFinalAttack) camera->AddTarget(camTargetFinalAttack);
    // The charging sound, the extra camera target and the clip start now; the effect, and with it
    // the shaking in OnUpdate, follows one second later.
    CallAfter<&State_CKG_Death::ActivateFX>(kChargeTime);
    FadeTo("Atk_Boom_Hard");
}

void State_CKG_Death::ActivateFX() { Utils::SetActive(AttackFX, true); }

}  // namespace Tavrisk
