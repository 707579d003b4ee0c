/*
 * Runs the caster's four attacks. Each one tells all peers to play its clip on entry, and the
 * state itself decides when to leave: the laser and the volley when their clip has finished, the
 * summoning once the animator is back on "idle_fly", the throw only without life or through a hit.
 * The beam, the shots and the release of the ball are operations apart from the state's own
 * updates, while the minions come from a timed routine.
 */
#include <array>

#include "game/core/utils.h"
#include "game/encounters/bosses/caster/caster_states.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<State_MRC_Laser, State_MRC_Shoot, State_MRC_Summon, State_MRC_Throw> types;

constexpr const char* kLaserClip = "laser";
constexpr const char* kShootClip = "shoot";
constexpr float kThrowFade = 0.5f;
constexpr float kBarrelDrop = 0.5f;

/// Degrees to the right, in the order of the shots' ids.
using Fan = std::array<float, 5>;
// The first shot goes straight ahead and the others spread evenly to both sides, 120 degrees
// across here and 180 in the wide fan.
constexpr Fan kNarrowFan{0, -60, -30, 30, 60};
constexpr Fan kWideFan{0, -90, -45, 45, 90};

}  // namespace

// Lets the hit state cut in on an attack. An attack with an OnInit of its own has to call this one
// too, as the summoning does.
void CasterAttack::OnInit() { Allow("State_MRC_Hit"); }

void State_MRC_Laser::Describe(Type<State_MRC_Laser>& type) {
    using T = State_MRC_Laser;
    type.Base<State>()
        .Fields<&T::laserOb, &T::laserStartClip>()
        .Operations<&T::StartLaser, &T::StopLaser>()
        .OwnerRemotes<&T::RpcPlayCasterLaser>();
}

void State_MRC_Laser::OnEnter() {
    health->allowsHit = true;
    SendToAll<&State_MRC_Laser::RpcPlayCasterLaser>();
}

void State_MRC_Laser::OnUpdate() {
    if (HasFinished(kLaserClip)) Exit();
}

void State_MRC_Laser::StartLaser() {
    PlayOneShot(laserStartClip);
    Utils::SetActive(laserOb, true);
}

void State_MRC_Laser::StopLaser() { Utils::SetActive(laserOb, false); }

void State_MRC_Laser::RpcPlayCasterLaser() { FadeTo(kLaserClip); }

void State_MRC_Shoot::Describe(Type<State_MRC_Shoot>& type) {
    using T = State_MRC_Shoot;
    type.Base<State>()
        .Fields<&T::gun>()
        .Operations<&T::Shoot>()
        .OwnerRemotes<&T::RpcPlayCasterShoot, &T::RpcPlayShoot>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

void State_MRC_Shoot::OnEnter() {
    health->allowsHit = true;
    SendToAll<&State_MRC_Shoot::RpcPlayCasterShoot>();
}

void State_MRC_Shoot::OnUpdate() {
    if (HasFinished(kShootClip)) Exit();
}

/// Every peer counts the volley, since the count picks the fan. Only the owner orders it, on purpose: were every
/// peer to send it, each would see as many fans as there are peers, and be hurt by each.
void State_MRC_Shoot::Shoot() {
    // The id is drawn before the ownership test, so that the count also moves on where nothing is
    // sent.
    const std::string volleyId = shooter.NextId(*this);
    // The owner's position and direction travel with the call, so the fan does not depend on where
    // a peer currently sees the caster.
    if (IsMine()) SendToAll<&State_MRC_Shoot::RpcPlayShoot>(Position(), Forward(), volleyId);
}

void State_MRC_Shoot::RpcPlayCasterShoot() { FadeTo(kShootClip); }

void State_MRC_Shoot::RpcPlayShoot(Vec3 position, Vec3 direction, const std::string& projectileId) {
    if (!gun) return;
    const Pose barrel = gun->BarrelPose();
    // Lowers the barrel by half a metre along the world's up axis and keeps its rotation. The
    // shots' own start and direction come from the arguments below.
    gun->OverrideBarrel(barrel.position - kBarrelDrop * kUp, barrel.rotation);
    // An odd count takes the narrow fan and an even one the wide, so consecutive numbers
    // alternate. Peers whose counts differ would show different fans for the same volley.
    const Fan& fan = shooter.projectileCount % 2 == 1 ? kNarrowFan : kWideFan;
    for (std::size_t shot = 0; shot < fan.size(); ++shot) {
        // The shot's index goes in front of the volley's id, so volley "x" yields "0x" to "4x":
        // distinct within the fan, yet the same on each peer.
        gun->Fire({.startPos = position,
                   .dirToShoot = AroundAxis(kUp, fan.at(shot)) * direction,
                   .muzzleOn = false,
                   .ownerView = View(),
                   .projectileId = std::to_string(shot) + projectileId});
    }
}

void State_MRC_Summon::Describe(Type<State_MRC_Summon>& type) {
    using T = State_MRC_Summon;
    type.Base<State>()
        .Fields<&T::SummonFXTemplate, &T::summonClip, &T::summonWaves, &T::summonPoints>()
        .OwnerRemotes<&T::RpcPlaySummon>();
}

void State_MRC_Summon::OnInit() {
    CasterAttack::OnInit();
    AdoptArena(*health, 0);
}

void State_MRC_Summon::OnEnter() {
    SendToAll<&State_MRC_Summon::RpcPlaySummon>();
    StartRoutine<&State_MRC_Summon::SummonRoutine>();
}

void State_MRC_Summon::OnUpdate() {
    LookAtObject(target.GetObject());
    if (IsPlaying("idle_fly")) Exit();
}

Routine State_MRC_Summon::SummonRoutine() {
    co_await Seconds(SUMMON_DELAY);
    // The opponent is read after the delay, so the minions get the target of that moment and not
    // the one from when the clip began.
    Summon(*health, target.GetObject());
}

void State_MRC_Summon::RpcPlaySummon() {
    PlayAnimation("atk_summon_Intro");
    PlayOneShot(summonClip);
}

void State_MRC_Throw::Describe(Type<State_MRC_Throw>& type) {
    using T = State_MRC_Throw;
    type.Base<State>()
        .Fields<&T::minDelayBeforeThrow, &T::maxDelayBeforeThrow, &T::remainingTime, &T::magicBall>()
        .Operations<&T::Throw>()
        .OwnerRemotes<&T::RpcPlayThrow>();
}

// No clip is awaited here: after the throw the caster stays in this state, open to the hit that
// ends it.
void State_MRC_Throw::OnEnter() { SendToAll<&State_MRC_Throw::RpcPlayThrow>(); }

/// Death is not allowed from here, and nobody hits a caster that has no life left.
void State_MRC_Throw::OnUpdate() {
    if (!health->IsAlive()) Exit();
}

// The countdown went below zero to make this state valid and has kept falling since. Without a new
// wait the throw would be valid again at once.
void State_MRC_Throw::OnExit() { remainingTime = Random().Range(minDelayBeforeThrow, maxDelayBeforeThrow); }

void State_MRC_Throw::RpcPlayThrow() { FadeTo("atk_throw", kThrowFade); }

}  // namespace Tavrisk
