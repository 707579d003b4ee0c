#pragma once

#include "engine/net/net_component.h"
#include "game/levels/pickups/droppable.h"  // IWYU pragma: export

namespace Tavrisk {

/// Replays the death of props on the other peers, finding them by object path, and makes the pickups that are dropped.
class DestructibleManager : public NetComponent {
public:
    struct Shared {
        std::map<std::string, Ref<Object>> destructibles;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
    /// The manager of the scene, or absent.
    static Ref<DestructibleManager> Find() { return FindWithTag<DestructibleManager>("DestructibleManager"); }

    /// The pickup template of each kind.
    std::vector<Droppable> droppableTemplatesList;

    /// A path that is taken, even by a prop since destroyed, is refused with an error line.
    static void Register(Object& prop);
    static void Reset() { Statics().destructibles.clear(); }
    /// Has the other peers call "ForceDeath", or "ForceExplode", on their copies: both must be described operations.
    void ForceDeath(const Object& prop);
    void ForceExplode(const Object& prop);
    /// Makes one networked pickup exactly at `place`; a kind without a template makes none.
    void Drop(CollectibleType type, const Object& place);

    void RpcForceDeath(const std::string& path);
    void RpcForceExplode(const std::string& path);

    static void Describe(Type<DestructibleManager>& type);
};

}  // namespace Tavrisk
