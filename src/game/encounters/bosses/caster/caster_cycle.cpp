// The caster's idle state, damage and teleport. Its attacks are in caster_attacks.cpp.
#include "game/core/game_manager.h"
#include "game/encounters/bosses/attack_countdown.h"
#include "game/encounters/bosses/caster/caster_states.h"
#include "game/levels/network/player_network.h"

namespace Tavrisk {
namespace {

const Register<State_MRC_Idle, State_MRC_Hit> types;

constexpr float kLowLife = 0.3f;
constexpr float kIdleFade = 0.5f;
constexpr float kTurnSpeed = 0.8f;
constexpr float kKillPush = 8;
constexpr const char* kHitClip = "hit";

// The kinds of hit that armour stops completely. They also play the body's hit sound at full
// volume, where others play it softly.
bool IsShotOrDash(const Hit& hit) { return hit.type == DamageType::GUN || hit.type == DamageType::DASH; }

}  // namespace

void State_MRC_Idle::Describe(Type<State_MRC_Idle>& type) {
    using T = State_MRC_Idle;
    type.Base<State>()
        .Fields<&T::timerBeforeLaser, &T::timerBeforeShoot, &T::timerBeforeTeleport, &T::timerBeforeSummon>()
        .Fields<&T::timerBeforeLaserLowLife>()
        .OwnerRemotes<&T::RpcPlayCasterIdle>();
}

void State_MRC_Idle::OnInit() {
    AllowEach({"State_MRC_Hit", "State_MRC_Throw", "State_MRC_Summon", EnemyStateId::DEATH});
}

void State_MRC_Idle::OnEnter() {
    // Makes State_MRC_Hit answer a blow with a teleport instead of damage. OnExit lifts this
    // again, so the attacks leave the caster open.
    health->allowsHit = false;
    SendToAll<&State_MRC_Idle::RpcPlayCasterIdle>();
    // Checked on entry only, and the field itself is overwritten, so regained life does not bring
    // the long wait back. A laser timer already at 9 is then over the new limit of 7: the next
    // count sets it to 0 without firing, and a full 7 s follow.
    if (LifeFraction(*health) <= kLowLife) timerBeforeLaser = timerBeforeLaserLowLife;
    StartRetargeting();
}

void State_MRC_Idle::OnUpdate() {
    // Without a living target no timer moves, so the waits pause rather than run out unseen.
    if (!HasLivingTarget()) return;
    // A turn takes its first step only after a wait, so one begun anew each frame would never move.
    if (!IsRoutineRunning("SmoothLookAtRoutine")) SmoothLookAt(target.GetObject(), kTurnSpeed);
    // A count that does not fire falls through to the next, so normally all four timers advance in
    // a frame. When one fires, those below it skip that frame, which also sets the priority. The
    // timers outlive the state: a shot after 10 s leaves the laser halfway to its 20. The one that
    // fired stays over its limit and is set to 0 on the next counted frame in idle.
    if (CountTowardsAttack(curLaserTimer, timerBeforeLaser, CountdownPace::Steady))
        stateMachine->Set("State_MRC_Laser");
    else if (CountTowardsAttack(curShootTimer, timerBeforeShoot, CountdownPace::Steady))
        stateMachine->Set("State_MRC_Shoot");
    else if (CountTowardsAttack(curSummonTimer, timerBeforeSummon, CountdownPace::Steady))
        stateMachine->Set("State_MRC_Summon");
    else if (CountTowardsAttack(curTeleportTimer, timerBeforeTeleport, CountdownPace::Steady))
        Teleport();
}

void State_MRC_Idle::OnExit() {
    health->allowsHit = true;
    StopRetargeting();
}

void State_MRC_Idle::Teleport() const {
    // The hit state owns the points and remembers the last two places, so both ways of teleporting
    // share one history.
    if (const Ref<State_MRC_Hit> stateHit = Get<State_MRC_Hit>()) stateHit->Teleport();
}

void State_MRC_Idle::RpcPlayCasterIdle() { FadeTo("idle_fly", kIdleFade); }

void State_MRC_Hit::Describe(Type<State_MRC_Hit>& type) {
    using T = State_MRC_Hit;
    type.Base<EnemyHitState>()
        .Fields<&T::reactToHit, &T::teleportationFXTemplate, &T::teleportClip>()
        .Operations<&T::Teleport>()
        .OwnerRemotes<&T::RpcPlayHit>();
}

void State_MRC_Hit::OnInit() {
    serverOnly = true;
    sumsNumbers = false;
    // Without a wave and a spawner the points stay as they are; if there are none, Teleport does
    // nothing.
    if (health->wave && health->spawner) points = health->spawner->transforms;
    Listen();
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

void State_MRC_Hit::TakeDamage(const Hit& hit) {
    if (!IsAllowed() || IsRepeat(hit)) return;
    // This comes before the hit's id is stored, so a dodged blow leaves previousHitID untouched
    // and shows no effect or number.
    if (!health->allowsHit) return Teleport();
    previousHitID = hit.id;
    SendHitEffect(hit);
    // The number ignores the hit's amount: 0 when armour stops it, otherwise 1. It is worked out
    // first because the blow below may change the armour.
    SendNumber(health->hasArmor && IsShotOrDash(hit) ? 0 : 1);
    if (health->hasArmor)
        HitArmor(hit);
    else
        HitBody(hit);
    // Looked up after the damage, since only now is it known whether this blow killed. The body is
    // then pushed away from the killer, if that player is found.
    const Ref<PlayerNetwork> killer = health->IsAlive() ? nullptr : GameManager::FindPlayerNetwork(hit.sourceId);
    if (killer) Push(kKillPush * Normalized(Position() - killer->Position()));
}

void State_MRC_Hit::HitArmor(const Hit& hit) {
    if (IsShotOrDash(hit)) return PlayPackSound(&EnemySoundPack::armorBlockAudio);
    if (KindOf(hit) == HitKind::Blast) {
        LowerArmorWithOverflow(1);
        PlayPackSound(&EnemySoundPack::swordHitAudio, SOFT_VOLUME);
    } else {
        LowerArmor(1);
        PlayPackSound(&EnemySoundPack::swordHitArmorAudio, SOFT_VOLUME);
    }
}

void State_MRC_Hit::HitBody(const Hit& hit) {
    const bool stuns = hit.type == DamageType::DASH && stateMachine->Has(EnemyStateId::STUNNED);
    if (stuns)
        stateMachine->Set(EnemyStateId::STUNNED);
    else
        PlayPackSound(&EnemySoundPack::swordHitAudio, IsShotOrDash(hit) ? 1 : SOFT_VOLUME);
    LowerHealth(1);
    CreditCombo(hit);
    // Entering the hit state after a stunning dash would replace the stun that was just set.
    if (reactToHit && !stuns) Set();
    BlinkWhite();
    Push(hit.effect);
}

std::vector<int> State_MRC_Hit::Destinations() const {
    std::vector<int> others;
    for (int index = 0; index < std::ssize(points); ++index) {
        // Empty entries are skipped but keep their number, so the result holds indexes into
        // `points`, not positions in a shortened list.
        if (points[index] && index != currentLocationId) others.push_back(index);
    }
    // With four points, now at 2 and before that at 0, the choice is 1 or 3. With two points only
    // the previous one is left, so it is kept and the caster goes back and forth. The initial -1
    // matches no index.
    if (others.size() > 1) std::erase(others, previousLocationId);
    return others;
}

void State_MRC_Hit::Teleport() {
    const std::vector<int> destinations = Destinations();
    if (destinations.empty()) return;
    PlayOneShot(teleportClip);
    // The upper bound is exclusive, so the draw stays inside the list.
    const int next = destinations[Random().Range(0, static_cast<int>(destinations.size()))];
    previousLocationId = std::exchange(currentLocationId, next);
    // The move must precede the effect below, which appears at the position read after it.
    Self().SetPosition(points[next]->Position());
    LookAtObject(GameManager::LocalPlayerObject());
    Instantiate(teleportationFXTemplate, Position());
}

void State_MRC_Hit::OnEnter() {
    SendToAll<&State_MRC_Hit::RpcPlayHit>();
    BlinkWhite();
}

void State_MRC_Hit::OnUpdate() {
    if (!IsPlaying(kHitClip)) Exit();
}

void State_MRC_Hit::OnExit() {
    if (!health->IsAlive()) SendToAll<&EnemyHitState::RpcCleanHandler>();
}

void State_MRC_Hit::RpcPlayHit() { PlayAnimation(kHitClip); }

}  // namespace Tavrisk
