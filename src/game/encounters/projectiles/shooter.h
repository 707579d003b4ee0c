#pragma once

#include "engine/net/net_component.h"
#include "game/encounters/projectiles/e_projectile.h"  // IWYU pragma: export

namespace Tavrisk {

/// What a shooter gives a fresh projectile. What is left out stays as the template has it.
struct Shot {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    std::string id;
    Ref<NetView> ownerView;
    std::optional<int> damage;
    std::optional<float> speed;
};

/// What everything that fires projectiles shares. Keep one as a member and describe its receiver:
///
///     type.OwnerRemotes<&T::RpcPlayShoot>().MemberRemotes<&Shooter::RPCDestroyBullet>();
///     SendToAll<&T::RpcPlayShoot>(position, rotation, shooter.NextId(*this));
///     Shooter::Fire(bullet, {.position = position, .rotation = rotation, .id = id, .ownerView = View()});
struct Shooter {
    int projectileCount = 0;

    /// The view id of `owner` followed by the number of this shot.
    std::string NextId(const NetComponent& owner);
    /// Makes this peer's copy, which has not started yet; absent when the template has no `E_Projectile`.
    static Ref<E_Projectile> Fire(const TemplateId& projectile, const Shot& shot);
    /// Ends this peer's copy of a projectile that another peer saw hit.
    static void RPCDestroyBullet(const std::string& bulletId);
};

}  // namespace Tavrisk
