#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tavrisk {

/// Joins two places of the navigation mesh across a gap or a ledge of up to 12 m, while it is enabled.
/// Its object's tag tells walkers what kind of link it is.
class NavLink : public Component {
public:
    /// The ends, each within 1 m of walkable ground. Where one is not set, its offset from this object serves.
    Ref<Object> startTransform;
    Ref<Object> endTransform;
    Vec3 startOffset = kZero;
    Vec3 endOffset = kZero;
    bool bothWays = true;

    Vec3 StartPoint() const;
    Vec3 EndPoint() const;

    static void Describe(Type<NavLink>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// A link as one agent crosses it: `start` is the end that the agent came to.
struct LinkCrossing {
    Vec3 start = kZero;
    Vec3 end = kZero;
    std::string tag;
    Ref<NavLink> link;
};

}  // namespace Tavrisk
