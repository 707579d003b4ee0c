/*
 * Fires a weapon's projectiles and keeps its cool-down and charge. `Fire` checks the cool-down,
 * aims from the barrel, and passes the shot to `FireSingle` or `FireFan`, which both create
 * projectiles through `Launch`; it then restarts the timer that `UpdateGun` runs down. The charge
 * is a separate path: `UpdateCharge` raises the level while it is being called, and the next
 * single shot spends the resulting factor.
 */
#include "game/player_gear/weapons/gun.h"

#include <array>

#include "game/core/utils.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<Gun, PlayerShooting, Projectile> types;

constexpr float kSecondShotDelay = 0.2f;
/// The shot converges on the line of aim this many aim vectors ahead.
constexpr float kAimDistance = 100;
constexpr float kMuzzleGap = 0.5f;
constexpr float kMuzzleLifeTime = 2;
constexpr float kFanWidth = 90;
constexpr float kLevelUpShake = 0.015f;

struct ChargeLevel {
    /// The hold after which it is reached.
    float seconds;
    float factor;
    float particleScale;
    float volume;
};
// Indexed by `chargeLevel`, so the entries must stay in order of rising `seconds`. Entry 0 is the
// uncharged state with neutral factors.
constexpr std::array<ChargeLevel, 4> kChargeLevels{{{0, 1, 1, 1}, {1, 2, 5, 0.5f}, {2, 4, 10, 0.8f}, {3, 6, 20, 1}}};

}  // namespace

void Gun::Describe(Type<Gun>& type) {
    using T = Gun;
    type.Base<PerkCarrier>()
        .Fields<&T::damage, &T::fireRate, &T::speedFactor, &T::doubleFire, &T::bulletsCount, &T::projectileSpeed,
                &T::isForPlayer, &T::barrel, &T::projectileTemplate, &T::muzzleFXTemplate, &T::gunFireAudio>()
        .Fields<&T::hasCharge, &T::chargingFX, &T::chargeParticle, &T::chargeAudio, &T::chargeLevelUpAudio>()
        .Fields<&T::ammoCount, &T::ammoMax, &T::ammoCollectibleSmall, &T::ammoCollectibleMedium>()
        .Fields<&T::canFire, &T::chargeLevel>();
}

void Gun::OnStart() {
    audioSource = Get<AudioSource>();
    // Whatever its template says, a gun that has started never runs dry.
    ammoCount = kUnlimitedAmmo;
    ammoMax = kUnlimitedAmmo;
}

Pose Gun::BarrelPose() const { return barrel ? barrel->WorldPose() : Self().WorldPose(); }

bool Gun::Fire(const GunShot& shot) {
    if (!canFire && !shot.force) return false;
    // The second shot carries `secondShot`, which keeps it from starting a third.
    if (doubleFire && !shot.secondShot) StartRoutine<&Gun::FireAgain>(shot);
    // The floor of 0 also keeps a counted magazine from reaching -1, the value that means
    // unlimited.
    if (ammoMax != kUnlimitedAmmo) ammoCount = std::max(ammoCount - 1, 0);

    const Vec3 from = barrelOverride.value_or(BarrelPose()).position;
    // The barrel sits beside the line of aim, so the direction is taken from the barrel to the far
    // point. With `startPos` (0, 0, 0), aim (0, 0, 1) and the barrel at (1, 0, 0), `aim` is (-1,
    // 0, 100), a slight turn inwards.
    const Vec3 aim = shot.startPos + shot.dirToShoot * kAimDistance - from;
    const Vec3 direction = Normalized(shot.resetY ? Flat(aim) : aim);
    if (shot.muzzleOn) Utils::SpawnEffect(muzzleFXTemplate, from, LookAlong(-direction), kMuzzleLifeTime);
    if (bulletsCount == 1)
        FireSingle(shot, from, direction);
    else
        FireFan(shot, from, direction);
    // Comes after the launch because `FireSingle` may end a charge, which stops this same audio
    // source.
    Play(gunFireAudio);
    ResetTimer();
    return true;
}

// Takes the shot by value, since the caller's reference may be gone when the wait is over.
Routine Gun::FireAgain(GunShot shot) {
    co_await Seconds(kSecondShotDelay);
    // Gives the second projectile an id of its own that each peer derives alike: "a" becomes
    // "a_double", and in a fan "a_double_0" and so on.
    shot.projectileId += "_double";
    shot.secondShot = true;
    Fire(shot);
}

void Gun::FireSingle(const GunShot& shot, Vec3 from, Vec3 direction) {
    const Ref<E_Projectile> projectile = Launch(shot, from, direction, shot.projectileId);
    if (!hasCharge || !chargeStarted) return;
    // The charge is spent even if no projectile came out. `EndCharge` leaves `chargeScaleFactor`
    // alone, so it can still be read below.
    EndCharge();
    if (!projectile) return;
    projectile->sizeFactor = chargeScaleFactor;
    // The factors in the table are whole numbers, so the cast loses nothing: damage 10 at level 2
    // becomes 40.
    projectile->damage *= static_cast<int>(chargeScaleFactor);
}

void Gun::FireFan(const GunShot& shot, Vec3 from, Vec3 direction) const {
    // With three bullets the step is 30 and the turns are -45, -15 and 15. A running charge is
    // neither used nor ended here.
    for (int i = 0; i < bulletsCount; ++i) {
        // Off centre on purpose: the fan starts at its left edge and stops one step short of its right.
        const float turn = kFanWidth / static_cast<float>(bulletsCount) * static_cast<float>(i) - kFanWidth / 2;
        const Ref<E_Projectile> pellet =
            Launch(shot, from, AroundAxis(kUp, turn) * direction, fmt::format("{}_{}", shot.projectileId, i));
        if (pellet) pellet->damageInfo = Hit::INFO_SHOTGUN;
    }
}

Ref<E_Projectile> Gun::Launch(const GunShot& shot, Vec3 from, Vec3 direction, const std::string& id) const {
    const Quat barrelRotation = barrelOverride.value_or(BarrelPose()).rotation;
    const Ref<E_Projectile> projectile =
        Shooter::Fire(projectileTemplate, {.position = from + direction * kMuzzleGap,
                                           .rotation = LookAlong(direction, barrelRotation),
                                           .id = id,
                                           .ownerView = shot.ownerView,
                                           .damage = damage,
                                           .speed = projectileSpeed});
    // The result may be empty, and both callers test it before adding their own changes.
    if (projectile) projectile->targetPlayer = !isForPlayer;
    return projectile;
}

void Gun::ResetTimer() {
    canFire = false;
    // A `fireRate` of 0.5 with a `speedFactor` of 2 gives a wait of 0.25 seconds.
    nextFireTimer = fireRate / speedFactor;
}

void Gun::UpdateGun() {
    // Once the timer has run out nothing more happens, so `canFire` is set just on the frame that
    // crosses zero.
    if (nextFireTimer <= 0) return;
    nextFireTimer -= Clock::Delta();
    if (nextFireTimer <= 0) canFire = true;
}

void Gun::StartCharge() {
    chargeStarted = true;
    startChargeTime = Clock::TimeInScene();
    // Clears the level and factor that the last charge left behind, as `EndCharge` does not.
    SetChargeLevel(0);
    Utils::SetActive(chargingFX, true);
    Play(chargeAudio);
}

void Gun::UpdateCharge() {
    if (!chargeStarted) StartCharge();
    const int next = chargeLevel + 1;
    if (next >= std::ssize(kChargeLevels)) return;
    // Thresholds count from the start of the charge, not from the previous level. A call climbs
    // one level at most, so a hold that jumps to 2.5 seconds in one frame reaches level 1 now and
    // level 2 on the next call.
    if (Clock::TimeInScene() - startChargeTime <= kChargeLevels.at(next).seconds) return;
    SetChargeLevel(next);
    Play(chargeLevelUpAudio, kChargeLevels.at(next).volume);
    CameraFollow::ShakeMain(kLevelUpShake);
}

// Drops the charge without a shot and, unlike `EndCharge` alone, puts the factor back to 1.
void Gun::ResetCharge() {
    EndCharge();
    SetChargeLevel(0);
}

void Gun::EndCharge() {
    chargeStarted = false;
    Utils::SetActive(chargingFX, false);
    if (audioSource) audioSource->Stop();
}

void Gun::SetChargeLevel(int level) {
    chargeLevel = level;
    chargeScaleFactor = kChargeLevels.at(level).factor;
    if (chargeParticle) chargeParticle->SetLocalScale(kOne * kChargeLevels.at(level).particleScale);
}

void Gun::Play(const SoundId& sound, float volume) const {
    if (audioSource) audioSource->PlayOneShot(sound, volume);
}

}  // namespace Tavrisk
