/*
 * The cannon and the flame share a clock that turns them on and off, while the laser casts its
 * beam anew each frame. A derived trap calls `StepCycle` from its own frame; when time runs out,
 * the clock flips `active`, refills itself and calls `OnSwitched` so that the trap can react. Only
 * the cannon's owner times the shots, and it sends each one to all peers, which check it and make
 * their own ball. The flame and the laser deal their damage directly from their frame.
 */
#include "game/encounters/traps/traps.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<Trap_Canon, Trap_Flame, Trap_Laser> types;

constexpr Vec3 kImpactTurn{0, 0, -90};

/// What flames and beams give as the point of their hit: a vector to the side of the trap that `target` is on.
Vec3 SideOf(const Object& trap, Vec3 target, float length) {
    // Only the sign of the angle matters, so the push is equally long however far off the target
    // is. With a length of 2 it is the right axis times -2 or 2; an angle of 0 counts as right.
    const bool left = Utils::GetAngle(trap.Forward(), target - trap.Position()) < 0;
    return trap.Right() * (left ? -length : length);
}

}  // namespace

void CyclingTrap::Describe(Type<CyclingTrap>& type) {
    using T = CyclingTrap;
    type.Fields<&T::activeTime, &T::inactiveTime, &T::startsOnCreate, &T::warning, &T::warningTime, &T::active>();
}

/// The scene decides how a trap that starts off looks until its first turn.
void CyclingTrap::OnStart() {
    // Without a cycle, `active` and `currentTime` keep the values the scene gave them, and
    // `startsOnCreate` has no effect.
    if (!HasCycle()) return;
    active = startsOnCreate;
    currentTime = active ? activeTime : inactiveTime;
}

void CyclingTrap::StepCycle() {
    if (!HasCycle()) return;
    currentTime -= Clock::Delta();
    if (currentTime <= 0) Switch(!active);
    // Tested after the switch, so the warning goes out in the same frame that the trap turns on.
    // With an `inactiveTime` of 2 and a `warningTime` of 0.6 it shows from about 1.4 s into the
    // pause; a `warningTime` above `inactiveTime` shows it for the whole pause.
    Utils::SetActive(warning, !active && currentTime < warningTime);
}

void CyclingTrap::Switch(bool on) {
    active = on;
    currentTime = on ? activeTime : inactiveTime;
    // Called last, because overrides read the new `active`.
    OnSwitched();
}

void Trap_Canon::Describe(Type<Trap_Canon>& type) {
    using T = Trap_Canon;
    type.Base<CyclingTrap>()
        .Fields<&T::damage, &T::fireRate, &T::projectileSpeed, &T::rotationSpeed, &T::followPlayer, &T::canon>()
        .Fields<&T::projectileTemplate, &T::spawnPosition, &T::onShot>()
        .OwnerRemotes<&T::RpcPlayShootCanon>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

void Trap_Canon::OnStart() {
    CyclingTrap::OnStart();
    // The first shot waits a full `fireRate`, as does the first one after each switch.
    nextFire = fireRate;
}

void Trap_Canon::OnFrame() {
    Aim();
    // A cannon without a cycle fires whatever `active` says. With a cycle, an `activeTime` of 2
    // and a `fireRate` of 0.7 give shots at about 0.7 s and 1.4 s; the third would come too late,
    // and the switch resets the countdown.
    if (active || !HasCycle()) TryToFire();
    StepCycle();
}

void Trap_Canon::Aim() {
    if (!canon) return;
    if (followPlayer) {
        // Each peer turns the barrel to its own local player, so barrels can differ between peers.
        // The balls do not, since the owner sends the position and rotation of its muzzle.
        if (const Ref<Object> player = GameManager::LocalPlayerObject()) canon->LookAt(player->Position());
    } else if (rotationSpeed > 0) {
        canon->Turn(rotationSpeed * Clock::Delta() * kUp);
    }
}

void Trap_Canon::TryToFire() {
    if (!IsMine() || !spawnPosition) return;
    nextFire -= Clock::Delta();
    if (nextFire > 0) return;
    nextFire = fireRate;
    // The id is drawn once, on the owner, so that the balls on all peers carry the same one.
    SendToAll<&Trap_Canon::RpcPlayShootCanon>(spawnPosition->Position(), spawnPosition->Rotation(),
                                              shooter.NextId(*this));
}

void Trap_Canon::RpcPlayShootCanon(Vec3 position, Quat rotation, const std::string& bulletId) {
    // A shot that fails either check makes no ball here and raises no `onShot`.
    if (!NetChecks::Accept(NetChecks::Near(*this, position) && NetChecks::IsRotation(rotation),
                           "a ball from elsewhere"))
        return;
    const Ref<E_Projectile> ball = Shooter::Fire(
        projectileTemplate,
        {.position = position, .rotation = rotation, .id = bulletId, .ownerView = View(), .damage = damage});
    // A missing ball or body only skips the push; `onShot` is still raised.
    if (const Ref<Body> body = ball ? ball->Get<Body>() : nullptr) body->AddForce(ball->Forward() * projectileSpeed);
    onShot();
}

void Trap_Flame::Describe(Type<Trap_Flame>& type) {
    type.Base<CyclingTrap>().Fields<&Trap_Flame::damage, &Trap_Flame::rejectionFactor>();
}

void Trap_Flame::OnSwitched() {
    if (const Ref<Collider> damageZone = Get<Collider>()) damageZone->SetEnabled(active);
    if (const Ref<ParticleSystem> flame = Get<ParticleSystem>()) active ? flame->Play() : flame->Stop();
    if (const Ref<AudioSource> roar = Get<AudioSource>()) active ? roar->Play() : roar->Stop();
    // After this, burning needs a new entry once the flame is back on, whether or not the collider
    // reported an exit.
    if (!active) playerInDamageZone = false;
}

void Trap_Flame::OnTriggerEnter(Collider& other) {
    // Assigned even when the newcomer has no `Health`; the reference is then empty, and `OnFrame`
    // burns nobody until a `Health` enters.
    healthToDamage = other.Get<Health>();
    if (healthToDamage) playerInDamageZone = true;
}

void Trap_Flame::OnTriggerExit(Collider& other) {
    if (other.Get<Health>()) playerInDamageZone = false;
}

void Trap_Flame::OnFrame() {
    // The clock steps first, so a flame that goes out in this frame no longer burns.
    StepCycle();
    if (!playerInDamageZone || !healthToDamage || !Get<Collider>()->IsEnabled()) return;
    // The side of the push is the fighter's, whoever burns; with no fighter about there is no side and no burn.
    const Ref<Object> player = FindWithTag(Utils::TAG_PLAYER);
    if (!player) return;
    healthToDamage->TakeDamage({.amount = damage, .point = SideOf(Self(), player->Position(), rejectionFactor)});
}

void Trap_Laser::Describe(Type<Trap_Laser>& type) {
    using T = Trap_Laser;
    type.Fields<&T::range, &T::damage, &T::rejectionFactor, &T::hitPlayer, &T::infiniteLaser, &T::blockOnHitHealth>()
        .Fields<&T::onlyCollideOnHealth, &T::sourceId, &T::impactFX>();
}

void Trap_Laser::OnStart() {
    laserLine = Get<LineRenderer>();
    // `EndBeamAt` writes world positions, which a line in local space would shift by the trap's
    // own place.
    if (laserLine) laserLine->localSpace = false;
    // One effect is made here and then moved about; the hidden position stands for no impact.
    impactFXInstance = Instantiate(impactFX, {.position = Utils::POSITION_HIDDEN, .parent = Self()});
    EndBeamAt(Position(), Utils::POSITION_HIDDEN);
}

void Trap_Laser::OnFrame() {
    // Set before the cast, because the return below skips `EndBeamAt`; the start of the beam
    // follows the trap even then.
    if (laserLine) laserLine->SetPoint(0, Position());
    const std::optional<RayHit> met = Physics::CastRay(Position(), -Forward(), range);
    if (met) {
        const Ref<Health> target = met->object->Get<Health>();
        if (!target && onlyCollideOnHealth) return;
        if (target && (hitPlayer || !target->isPlayer)) Burn(*target);
    }
    // This decides only the drawing, since the target has been burned by now. With a range of 100
    // and a wall at 30, the beam ends at 30 by default, but at 100 and without an impact if only
    // `infiniteLaser` is set.
    if (met && (!infiniteLaser || blockOnHitHealth))
        EndBeamAt(met->point, met->point);
    else
        EndBeamAt(Position() - Forward() * range, Utils::POSITION_HIDDEN);
}

/// Two hits, on purpose; the second lands only on a target without an invulnerability window.
void Trap_Laser::Burn(Health& target) const {
    const Vec3 side = SideOf(Self(), target.Position(), rejectionFactor);
    target.TakeDamage({.amount = damage, .point = side});
    target.TakeDamage({.amount = damage, .point = side, .type = DamageType::SUPER, .sourceId = sourceId});
}

void Trap_Laser::EndBeamAt(Vec3 end, Vec3 impact) const {
    if (laserLine) {
        laserLine->SetPoint(0, Position());
        laserLine->SetPoint(1, end);
    }
    if (!impactFXInstance) return;
    // The effect is a child of the trap and would move and turn with it, so both values are
    // written each time.
    impactFXInstance->SetPosition(impact);
    impactFXInstance->SetRotation(FromEuler(kImpactTurn));
}

}  // namespace Tavrisk
