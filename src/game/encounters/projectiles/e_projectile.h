#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/hit.h"

namespace Tavrisk {

class Health;
class NavAgent;
class NetView;
class Renderer;

/// The projectile of every gun, enemy and trap. Each peer flies its own copy under a shared id; see `Shooter`.
class E_Projectile : public Component {
public:
    struct Shared {
        /// This peer's live copies, by projectile id.
        std::map<std::string, Ref<E_Projectile>> bulletsFired;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    DamageType defaultDamageType = DamageType::GUN;
    TemplateId impactParticle;
    /// What is seen of it, made at start.
    TemplateId projectileParticle;
    /// The names of the visual's parts that linger after an impact.
    std::vector<std::string> trailParticles;
    Vec3 impactNormal = kZero;

    // The shooter sets these before the start.
    int damage = 5;
    Ref<NetView> ownerView;
    std::string id;
    /// The launch force (50 gives 1 m/s), or metres a second for a homing rocket.
    float speed = 0;
    float sizeFactor = 1;
    std::string damageInfo;
    bool targetPlayer = true;

    float lifeTime = 2;
    /// A homing rocket.
    bool humming = false;
    /// Radians a second.
    float hummingRotationSpeed = 0.5f;
    float hummingBlinkRate = 0.2f;
    float timeBeforeBlink = 1;
    bool explodes = false;
    bool explodesWithDefaultType = false;
    float explosionDistance = 1.8f;
    bool goThrough = false;
    bool onlyHitFloor = false;
    bool autoDestroyImpact = true;
    bool shakeCamOnExplode = false;
    float shakeIntensity = 0.02f;
    /// A grenade: its first contact arms it, and it explodes at the second or 2 s later.
    bool delayedExplosionOnGround = false;
    SoundId bounceClip;

    bool willExplode = false;
    bool hasCollided = false;
    bool dead = false;
    float currentTime = 0;

    /// Ends the projectile with its impact effect, once.
    void Hit();
    /// Removes only the visual.
    void Destroy();
    /// Shot down.
    void TakeDamage(const struct Hit& hit);

    void OnTriggerEnter(Collider& other) override;
    static void Describe(Type<E_Projectile>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Enters the id in `bulletsFired` and makes the visual.
    void Appear();
    /// The shooter's view id, or -1.
    int SourceId() const;
    /// Has the other peers end their copies.
    void EndOnOtherPeers();
    void InstantiateImpact(Vec3 position);

    Ref<Object> visual;

private:
    bool Ignores(const Collider& other) const;
    bool Owns(const Health& target) const;
    bool PassesThrough(const Health& target) const;
    void Strike(Health& target);
    void Arm();
    void Home();
    void BlinkWarning();
    void Explode();
    void Detonate();

    float currentBlinkTime = 0;
    Ref<Health> health;
    Ref<NavAgent> nav;
};

/// Marks the part of a rocket's visual that blinks before it explodes.
class HummingObj : public Component {
public:
    Ref<Renderer> rocketRenderer;

    static void Describe(Type<HummingObj>& type);
};

}  // namespace Tavrisk
