/*
 * Runs a pickup from its pop to its removal. Each frame it either wanes or, after a delay, looks
 * for the nearest living player and flies to him; a touch can also catch it at any point. Both
 * ways of catching set `timeBeforeDeath` to zero and pay through `Pay`, whose flag is shared
 * between them. The object itself goes once its particles have died out, or, without particles,
 * once its time is up.
 */
#include "game/levels/pickups/collectible.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "engine/net/network.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<Collectible> types;

// Relies on the order of the enumerators: whatever lies between these two counts as a perk, so a
// new value must be placed with care. `IsAmmo` works alike.
bool IsPerk(CollectibleType type) { return type >= CollectibleType::PERK_LIFE && type <= CollectibleType::PERK_SPEED; }

bool IsAmmo(CollectibleType type) { return type >= CollectibleType::AMMO_SMALL && type <= CollectibleType::AMMO_BIG; }

// The dead are passed over, and the result is absent when nobody is alive.
Ref<Health> ClosestLivingPlayer(Vec3 position) {
    return Utils::Nearest(GameManager::Statics().playerHealths | std::views::values, position,
                          [](const Health& player) { return player.IsAlive(); });
}

}  // namespace

void Collectible::Describe(Type<Collectible>& description) {
    using T = Collectible;
    description.Fields<&T::lifePoints, &T::superPoints, &T::moneyPoints, &T::dashPoints>()
        .Fields<&T::popOnCreate, &T::maxPopDispersion, &T::popDispersionHeight, &T::attract>()
        .Fields<&T::minTimeBeforeAttraction, &T::minDistanceToAttract, &T::attractionSpeed, &T::minDistanceToTarget>()
        .Fields<&T::timeBeforeDeath, &T::type, &T::destroyOnCatch, &T::FXOnCatchTemplate, &T::deltaTargetPostionY>()
        .MemberRemotes<&T::DestroyCollectible>();
}

void Collectible::OnStart() {
    particleSys = Get<ParticleSystem>();
    const Ref<Body> body = Get<Body>();
    if (!popOnCreate || !body) return;
    // With the default values it rises at 3 and drifts at between -5 and 5 along each horizontal
    // axis.
    body->velocity = {Random().Range(-maxPopDispersion, maxPopDispersion), popDispersionHeight,
                      Random().Range(-maxPopDispersion, maxPopDispersion)};
}

void Collectible::OnFrame() {
    if (!attract) {
        // The `attract` branch starts its countdown only after the delay. With the defaults, a
        // pickup out of reach waits 3 seconds and then counts down 5, so it gives up after about
        // 8.
        Wane();
    } else if (timeBeforeDeath > 0 && currentLifeTime > minTimeBeforeAttraction) {
        const Ref<Health> player = ClosestLivingPlayer(Position());
        // With no living player the frame ends here, so the lifetime stands still and the pickup
        // is not removed.
        if (!player) return;
        Approach(*player);
    }
    currentLifeTime += Clock::Delta();
    // With particles, their end decides and not the countdown, so the trail can fade after the
    // pickup is spent.
    if (particleSys ? !particleSys->IsAlive() : timeBeforeDeath <= 0) SendToAll<&Collectible::DestroyCollectible>();
}

// Out of reach, it spends its remaining time. Once the flight has begun the reach no longer
// matters, so a player who runs off is still followed. The distance is measured to the raised
// target, not to the player's feet.
void Collectible::Approach(Health& player) {
    const Vec3 target = player.Position() + deltaTargetPostionY * kUp;
    if (!attractionStarted && Distance(Position(), target) >= minDistanceToAttract) {
        timeBeforeDeath -= Clock::Delta();
        if (timeBeforeDeath <= 0) StopParticles();
        return;
    }
    attractionStarted = true;
    // A pickup may be the child of a moving floor, and its capsule and physics would work against
    // the flight, so all three are let go before it is moved by hand.
    Self().Unparent();
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(false);
    if (const Ref<Body> body = Get<Body>()) body->isKinematic = true;
    // The step grows with the frame time: at speed 10, a frame of 0.02 seconds covers 0.2.
    Self().SetPosition(MoveTowards(Position(), target, attractionSpeed * Clock::Delta()));
    if (Distance(Position(), target) >= minDistanceToTarget) return;
    StopParticles();
    // Zero keeps the next frames from approaching again and makes `IsAvailable` false.
    timeBeforeDeath = 0;
    playerHealth = player;
    Pay();
    if (destroyOnCatch) SendToAll<&Collectible::DestroyCollectible>();
    Instantiate(FXOnCatchTemplate, {.position = player.Position(), .rotation = Rotation(), .parent = player.Self()});
}

/// A pickup that does not fly counts down alone, and fades out from when its time is up.
void Collectible::Wane() {
    timeBeforeDeath -= Clock::Delta();
    if (timeBeforeDeath > 0) return;
    PlayFadeOut();
    StopParticles();
}

void Collectible::StopParticles() {
    if (particleSys) particleSys->Stop();
}

void Collectible::PlayFadeOut() {
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play("Collectible_Destroy");
}

// Solid contacts and triggers take the same path, so either kind of collider can catch it.
void Collectible::OnCollisionEnter(const Collision& collision) { OnTriggerEnter(collision.other); }

void Collectible::OnTriggerEnter(Collider& other) {
    // As the floor's child it rides lifts.
    if (other.Self().Layer() == kFloorLayer) return Self().SetParent(other.Self());
    // Health alone is not enough: what is not a player leaves the pickup untouched. For a player
    // it fades on whichever peer sees the touch, but this path pays only on the peer that owns
    // him.
    const Ref<Health> player = other.Get<Health>();
    if (!player || !player->isPlayer) return;
    playerHealth = player;
    StopParticles();
    timeBeforeDeath = 0;
    PlayFadeOut();
    // A fighter lying dead is not healed by what he falls on: that would stand him at some health while dead.
    if (player->IsMine() && player->IsAlive()) Pay();
}

/// One touch raises a contact for each collider that meets the fighter, and the pickup lives on while its particles
/// fade: it pays the first of them only.
void Collectible::Pay() {
    if (std::exchange(caught, true)) return;
    ApplyBonuses();
}

void Collectible::ApplyBonuses() {
    if (!playerHealth) return;
    Health& player = *playerHealth;
    if (lifePoints > 0) player.AddHealthPoints(lifePoints);
    if (superPoints > 0) player.AddSuperPoints(superPoints);
    if (dashPoints > 0) player.AddDashPoints(dashPoints);
    // Money is paid only when nothing else was: 10 life points with 5 money give the life alone.
    // Ammo does not count as payment, so it can come with money.
    bool paid = lifePoints > 0 || superPoints > 0 || dashPoints > 0;
    // With the perk list full, no perk is tried, and a pickup without points falls through to its
    // money.
    if (IsPerk(type) && std::ssize(player.collectedPerks) < player.maxPerksCount) {
        paid = player.AddPerk(type);
        if (!paid) player.ResetPerk(type);
    }
    if (IsAmmo(type)) player.AddAmmo(type);
    if (!paid && moneyPoints > 0) player.AddMoney(moneyPoints);
}

void Collectible::DestroyCollectible() {
    // The owner also tells the room, which would otherwise hand the pickup to late joiners.
    if (HasView() && View()->IsSpawned()) Network::Current().Destroy(Self());
    Self().Destroy();
}

}  // namespace Tavrisk
