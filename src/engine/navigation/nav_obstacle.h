#pragma once

#include "engine/scene/component.h"

namespace Tavrisk {

/// Cuts a box, or an upright cylinder, out of the navigation mesh while it is enabled; the hole follows its object.
///
/// A solid collider without a body does the same by itself, so this is for things with a body or without a collider.
class NavObstacle : public Component {
public:
    Vec3 center = kZero;
    Vec3 size = kOne;
    /// Above 0 it is a cylinder of this radius, `size.y` high.
    float radius = 0;

    static void Describe(Type<NavObstacle>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavrisk
