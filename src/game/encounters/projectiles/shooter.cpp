/*
 * Numbers shots, makes this peer's copy of each projectile, and ends that copy when another peer
 * reports a hit, finding it in the `bulletsFired` map that `E_Projectile` fills.
 */
#include "game/encounters/projectiles/shooter.h"

namespace Tavrisk {

std::string Shooter::NextId(const NetComponent& owner) {
    return std::to_string(owner.ViewId()) + std::to_string(++projectileCount);
}

Ref<E_Projectile> Shooter::Fire(const TemplateId& projectile, const Shot& shot) {
    const Ref<Object> made = Instantiate(projectile, shot.position, shot.rotation);
    const Ref<E_Projectile> copy = made ? made->Get<E_Projectile>() : nullptr;
    if (!copy) return nullptr;
    // Must be set before the copy starts, since `Appear` enters it in the map under this id.
    copy->id = shot.id;
    copy->ownerView = shot.ownerView;
    copy->damage = shot.damage.value_or(copy->damage);
    copy->speed = shot.speed.value_or(copy->speed);
    return copy;
}

void Shooter::RPCDestroyBullet(const std::string& bulletId) {
    auto& bulletsFired = E_Projectile::Statics().bulletsFired;
    const auto entry = bulletsFired.find(bulletId);
    if (entry == bulletsFired.end() || !entry->second) return;
    entry->second->Hit();
    bulletsFired.erase(entry);
}

}  // namespace Tavrisk
