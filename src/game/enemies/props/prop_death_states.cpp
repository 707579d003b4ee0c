/*
 * Takes a broken or exploded prop out of the scene, with drops, effects and, for an explosion,
 * damage around it. Entering a state does the local work, drops the pickups and hands the prop to
 * the `DestructibleManager`; the `Force` methods do the local work alone. Both paths share `dead`,
 * which is set at the start of the teardown and makes later calls return. The object itself
 * outlives the teardown for a while, switched off.
 */
#include "game/enemies/props/prop_death_states.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/utils.h"
#include "game/encounters/area_damage.h"
#include "game/encounters/destructible_manager.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/enemies/props/state_ed_hit.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<State_ED_Death, State_ED_Explode> types;

// Seconds for which the unseen remains stay, so that their sound and effect play out.
constexpr float kBreakTime = 1;
constexpr float kExplosionTime = 3;

}  // namespace

void PropDeathState::Describe(Type<PropDeathState>& type) {
    using T = PropDeathState;
    type.Base<State>().Fields<&T::deathClip, &T::destroyFX, &T::toDestroy, &T::dead>();
}

// Parts are switched off instead of destroyed so that the object can still carry its sound. Its
// own removal is left to the caller.
void PropDeathState::TearDown(float effectLife) {
    dead = true;
    if (const Ref<Renderer> look = GetBelow<Renderer>()) look->SetEnabled(false);
    for (const Ref<Collider>& collider : Self().GetAll<Collider>()) collider->SetEnabled(false);
    if (const Ref<NavObstacle> obstacle = Get<NavObstacle>()) obstacle->SetEnabled(false);
    PlayOneShot(deathClip);
    Utils::SpawnEffect(destroyFX, Position(), Rotation(), effectLife);
    for (const Ref<Object>& part : toDestroy)
        if (part) part->Destroy();
}

void State_ED_Death::Describe(Type<State_ED_Death>& type) {
    type.Base<PropDeathState>().Fields<&State_ED_Death::destroyObj>().Operations<&State_ED_Death::ForceDeath>();
}

void State_ED_Death::OnEnter() {
    // A copy that was already broken through `ForceDeath` stops here, so entering the state
    // afterwards drops no pickups.
    if (dead) return;
    ForceDeath();
    if (const Ref<DestructibleManager> manager = DestructibleManager::Find()) manager->ForceDeath(Self());
    DropPickups();
}

void State_ED_Death::ForceDeath() {
    if (dead) return;
    TearDown(kBreakTime);
    if (destroyObj) Self().DestroyAfter(kBreakTime);
}

void State_ED_Explode::Describe(Type<State_ED_Explode>& type) {
    using T = State_ED_Explode;
    type.Base<PropDeathState>()
        .Fields<&T::idOverride, &T::impactOthers, &T::damagesToEnemy, &T::hitDistance>()
        .Operations<&T::ForceExplode>();
}

void State_ED_Explode::OnEnter() {
    if (dead) return;
    DropPickups();
    ForceExplode();
    // By now `dead` is set, so a `ForceExplode` that came back to this copy would do nothing.
    if (const Ref<DestructibleManager> manager = DestructibleManager::Find()) manager->ForceExplode(Self());
}

void State_ED_Explode::ForceExplode() {
    if (dead) return;
    TearDown(kExplosionTime);
    CameraFollow::ShakeMain();
    // Comes after `TearDown`: with `dead` set, a neighbour's blast in answer to this one cannot
    // set the prop off again.
    HurtSurroundings();
    if (const Ref<E_Projectile> projectile = Get<E_Projectile>()) projectile->Destroy();
    Self().DestroyAfter(kExplosionTime);
}

void State_ED_Explode::HurtSurroundings() {
    const Ref<State_ED_Hit> intake = Get<State_ED_Hit>();
    // The blast is credited to whoever hit the prop last, or to -1 when it has no hit state.
    Hit blast{.amount = damagesToEnemy, .type = DamageType::EXPLOSION, .sourceId = intake ? intake->sourceId : -1};
    // Props and actors are hurt in two passes, so `impactOthers` can spare the props alone.
    if (impactOthers) DamageArea({.center = Position(), .radius = hitDistance, .actors = false}, blast);
    // A prop of team 1 spares actors of team 1 and hurts those of team 2; without a `Health` of
    // its own it accepts them all.
    const auto isOpponent = [this](const Health& actor) { return !health || actor.teamId != health->teamId; };
    // The actors' blow carries no point.
    DamageAreaAsIs({.center = Position(), .radius = hitDistance, .props = false, .accepts = isOpponent}, blast);
}

}  // namespace Tavrisk
