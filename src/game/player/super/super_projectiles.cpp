/*
 * Runs the moving parts of two super attacks. The magic balls hang on a carrier that follows its
 * caster by view id and passes source and bonus damage on to its two damage zones. The slash blade
 * deals its own damage on contact and ends by age.
 */
#include "game/player/super/super_projectiles.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/encounters/traps/damage_zone.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

constexpr float kCarrierHeight = 0.4f;
/// On purpose the same for every blade, so a target needs another hit between two of them.
constexpr int kSlashHitId = 100;

const Register<Super_MagicBalls, MC_Projectile_Slash> types;

}  // namespace

void Super_MagicBalls::Describe(Type<Super_MagicBalls>& type) {
    using T = Super_MagicBalls;
    type.Fields<&T::damageZone1, &T::damageZone2, &T::source_viewId>();
}

void Super_MagicBalls::SetSourceId(int sourceId) {
    source_viewId = sourceId;
    // Either zone may be unset and is then skipped. The id is also kept in source_viewId, because
    // OnFrame finds the caster by it.
    for (const Ref<DamageZone>& zone : {damageZone1, damageZone2})
        if (zone) zone->sourceId = sourceId;
}

void Super_MagicBalls::AddDamage(int bonus) {
    for (const Ref<DamageZone>& zone : {damageZone1, damageZone2})
        if (zone) zone->damageCount += bonus;
}

void Super_MagicBalls::OnFrame() {
    if (const Ref<Health> caster = GameManager::FindHealth(source_viewId))
        Self().SetPosition(caster->Position() + kUp * kCarrierHeight);
}

void MC_Projectile_Slash::Describe(Type<MC_Projectile_Slash>& type) {
    type.Base<E_Projectile>().Fields<&MC_Projectile_Slash::teamId>();
}

void MC_Projectile_Slash::OnStart() {
    Appear();
    currentTime = 0;
}

void MC_Projectile_Slash::OnFrame() {
    currentTime += Clock::Delta();
    // Age alone ends the blade here. OnTriggerEnter does not call Hit(), which is what lets one
    // blade strike several targets.
    if (currentTime > lifeTime) Hit();
}

void MC_Projectile_Slash::OnTriggerEnter(Collider& other) {
    const Ref<Health> target = other.Get<Health>();
    // Things without health and members of the blade's own team are passed through, with neither
    // damage nor camera shake.
    if (!target || target->teamId == teamId) return;
    target->TakeDamage({.amount = damage, .point = other.Position(), .type = DamageType::SUPER, .id = kSlashHitId});
    CameraFollow::ShakeMain();
}

}  // namespace Tavrisk
