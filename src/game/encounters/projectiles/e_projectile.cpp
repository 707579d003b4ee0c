/*
 * Flies one peer's copy of a projectile from launch to impact. `OnStart` makes the visual and
 * either pushes the body once or prepares a homing rocket or grenade, which can be shot down
 * through its `Health`. Contacts arrive in `OnTriggerEnter` and lead to a direct `Strike`, a plain
 * `Hit` or, for explosives, `Detonate`. `Hit` is the common end, and the flags `dead` and
 * `hasCollided` keep explosion and impact from running twice.
 */
#include "game/encounters/projectiles/e_projectile.h"

#include "engine/navigation/nav_agent.h"
#include "engine/net/net_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/encounters/area_damage.h"
#include "game/enemies/props/state_ed_hit.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<E_Projectile, HummingObj> types;

constexpr float kFuseTime = 2;
constexpr float kImpactLife = 2;
constexpr float kTrailLife = 3;

}  // namespace

void HummingObj::Describe(Type<HummingObj>& type) { type.Fields<&HummingObj::rocketRenderer>(); }

void E_Projectile::Describe(Type<E_Projectile>& type) {
    using T = E_Projectile;
    type.Fields<&T::defaultDamageType, &T::impactParticle, &T::projectileParticle, &T::trailParticles>()
        .Fields<&T::impactNormal, &T::damage, &T::id, &T::speed, &T::sizeFactor, &T::lifeTime, &T::damageInfo>()
        .Fields<&T::targetPlayer, &T::humming, &T::hummingRotationSpeed, &T::hummingBlinkRate, &T::timeBeforeBlink>()
        .Fields<&T::explodes, &T::explodesWithDefaultType, &T::explosionDistance, &T::goThrough, &T::onlyHitFloor>()
        .Fields<&T::autoDestroyImpact, &T::shakeCamOnExplode, &T::shakeIntensity, &T::delayedExplosionOnGround>()
        .Fields<&T::bounceClip, &T::willExplode>()
        .Operations<&T::Hit, &T::Destroy>();
}

void E_Projectile::Appear() {
    // Without an id and a shooter's view no other peer could name this copy, so it stays out of
    // the map.
    if (!id.empty() && ownerView) Statics().bulletsFired[id] = this;
    visual = Instantiate(projectileParticle, {.position = Position(), .rotation = Rotation(), .parent = Self()});
    if (visual) visual->SetLocalScale(visual->LocalScale() * sizeFactor);
}

void E_Projectile::OnStart() {
    nav = Get<NavAgent>();
    Appear();
    currentBlinkTime = hummingBlinkRate;
    if (!humming && !delayedExplosionOnGround) {
        if (const Ref<Body> body = Get<Body>()) body->AddForce(Forward() * speed);
        // A plain shot needs no steering. Leaving here also keeps `health` unset, so only rockets
        // and grenades listen for damage.
        return;
    }
    const Ref<Object> player = GameManager::LocalPlayerObject();
    if (humming && nav && player) nav->SetDestination(Flat(player->Position()) + Position().y * kUp);
    health = Get<Health>();
    if (!health) return;
    health->Damaged.Add(this, &E_Projectile::TakeDamage);
    if (const Ref<HummingObj> rocket = humming && visual ? visual->Get<HummingObj>() : nullptr)
        health->renderer = rocket->rocketRenderer;
}

void E_Projectile::OnFrame() {
    if (dead) return;
    if (humming) Home();
    currentTime += Clock::Delta();
    if (humming || willExplode) BlinkWarning();
    if (currentTime <= lifeTime) return;
    // Ends without impact or explosion. A grenade therefore needs a `lifeTime` longer than its
    // flight to the first contact plus `kFuseTime`, or it vanishes before the fuse runs out.
    if (!humming) return Self().Destroy();
    if (health) health->currentHealth = 0;
    Detonate();
}

/// A rocket without a target flies straight on as it was sent.
void E_Projectile::Home() {
    const Ref<Object> player = targetPlayer ? GameManager::LocalPlayerObject() : nullptr;
    if (!player) return;
    if (nav) {
        nav->SetDestination(Flat(player->Position()) + Position().y * kUp);
        return;
    }
    const Quat facingPlayer = RotationBetween(Forward(), player->Position() - Position());
    // The speed is in radians and the turn limit in degrees: 0.5 rad/s over a 0.02 s frame is 0.01
    // rad, about 0.57 degrees.
    const float maxTurn = glm::degrees(hummingRotationSpeed * Clock::Delta());
    Self().SetForward(RotateTowards(kIdentity, facingPlayer, maxTurn) * Forward());
    // Set anew each frame, so that the flight follows the new heading instead of drifting along
    // the old one.
    if (const Ref<Body> body = Get<Body>()) body->velocity = Forward() * speed;
}

void E_Projectile::BlinkWarning() {
    if (timeBeforeBlink > 0) {
        timeBeforeBlink -= Clock::Delta();
        return;
    }
    // Reached once `timeBeforeBlink` is used up. With the defaults the first blink comes about 1.2
    // s after the countdown began, then one every 0.2 s.
    currentBlinkTime -= Clock::Delta();
    if (currentBlinkTime > 0) return;
    currentBlinkTime = hummingBlinkRate;
    if (health) health->Blink(Health::BLINK_RED);
}

bool E_Projectile::Ignores(const Collider& other) const {
    const Object& touched = other.Self();
    if (hasCollided || other.isTrigger || touched.HasTag("Unshootable")) return true;
    // `ownerView` is tested first: were both views null, they would compare equal and everything
    // without a view would be ignored.
    if (ownerView && touched.Get<NetView>() == ownerView) return true;
    return onlyHitFloor && touched.Layer() != kFloorLayer;
}

void E_Projectile::OnTriggerEnter(Collider& other) {
    if (Ignores(other)) return;
    if (explodes) return delayedExplosionOnGround ? Arm() : Detonate();
    const Ref<Health> target = other.Get<Health>();
    // A target that belongs to another peer only ends this copy. The damage is left to the copy on
    // the owning peer, so that one shot does not count once per peer.
    if (!target || !Owns(*target)) return Hit();
    if (target->IsAlive()) Strike(*target);
}

void E_Projectile::Arm() {
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->PlayOneShot(bounceClip);
    // The second contact does not wait for the fuse. If the delayed call still comes, the guard in
    // `Detonate` turns it away.
    if (willExplode) return Detonate();
    willExplode = true;
    CallAfter<&E_Projectile::Detonate>(kFuseTime);
}

/// What has no view is damaged by the shooter's peer.
bool E_Projectile::Owns(const Health& target) const {
    return target.HasView() ? target.IsMine() : ownerView && ownerView->IsMine();
}

bool E_Projectile::PassesThrough(const Health& target) const {
    if (!goThrough || target.hasShield || (target.hasArmor && target.currentArmorLife > 0)) return false;
    const Ref<State_ED_Hit> prop = target.Get<State_ED_Hit>();
    return !prop || prop->allowGun;
}

void E_Projectile::Strike(Health& target) {
    // Decided first, since the hit may break the armour that stops it.
    const bool passes = PassesThrough(target);
    target.TakeDamage(
        {.amount = damage, .point = Position(), .type = defaultDamageType, .sourceId = SourceId(), .info = damageInfo});
    // A target that refuses the hit does not stop the projectile, which flies on here and on the
    // other peers.
    if (!target.allowsHit) return;
    EndOnOtherPeers();
    if (!passes) Hit();
}

// `struct` is needed because the method `Hit` hides the type of that name inside this class.
void E_Projectile::TakeDamage(const struct Hit& /*hit*/) {
    if (dead || hasCollided) return;
    Detonate();
    ++LevelManager::Statics().destroyedBombs;
}

void E_Projectile::Detonate() {
    if (dead || hasCollided) return;
    Explode();
    Hit();
}

/// Teams are ignored on purpose: a bomb hurts its thrower's side too.
void E_Projectile::Explode() {
    // Set before the area damage, so that a `TakeDamage` call that reaches this projectile during
    // it returns at once.
    dead = true;
    const DamageType type = explodesWithDefaultType ? defaultDamageType : DamageType::EXPLOSION;
    DamageArea({.center = Position(), .radius = explosionDistance},
               {.amount = damage, .type = type, .sourceId = SourceId()});
    if (shakeCamOnExplode) CameraFollow::ShakeMain(shakeIntensity);
    EndOnOtherPeers();
}

void E_Projectile::Hit() {
    if (std::exchange(hasCollided, true)) return;
    InstantiateImpact(Position());
    for (const std::string& name : trailParticles) {
        const Ref<Object> trail = visual ? visual->Find(name) : nullptr;
        if (!trail) continue;
        // The trail hangs below the visual, which is a child of this object, and would be
        // destroyed with it.
        trail->Unparent();
        trail->DestroyAfter(kTrailLife);
    }
    Self().Destroy();
}

void E_Projectile::Destroy() {
    if (visual) visual->Destroy();
}

void E_Projectile::InstantiateImpact(Vec3 position) {
    // A zero normal has no direction to turn towards, so the effect then keeps the identity
    // rotation.
    const Quat rotation = Near(impactNormal, kZero) ? kIdentity : RotationBetween(kUp, impactNormal);
    const Ref<Object> impact = Instantiate(impactParticle, position, rotation);
    if (impact && autoDestroyImpact) impact->DestroyAfter(kImpactLife);
}

int E_Projectile::SourceId() const { return ownerView ? ownerView->Id() : -1; }

void E_Projectile::EndOnOtherPeers() {
    // Sent by name as a string, which must match the receiver, `Shooter::RPCDestroyBullet`.
    if (ownerView) ownerView->SendToOthers("RPCDestroyBullet", id);
}

}  // namespace Tavrisk
