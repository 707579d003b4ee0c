#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// A finger on an element, or a key that stands in for one. Positions are pixels.
struct Pointer {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
};

/// A component that is told of fingers that land on its object: on its rectangle below a canvas, elsewhere on its
/// collider. Below a canvas it makes the object take touches.
class PointerListener : public Component {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Every later frame until the finger lifts, moving or not.
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, when the finger lifted over the object.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
};

/// Decides whether touches can land on its object or below it.
class HitFilter : public Component {
public:
    virtual bool TakesTouchAt(Vec2 screenPoint) const = 0;
};

/// The interface object that a finger at that pixel would land on; absent when it would reach the world.
Ref<Object> InterfaceAt(Vec2 screenPoint);

}  // namespace Tavrisk
