#pragma once

#include <optional>

#include "engine/scene/scene.h"

// Interface objects lie below a `Canvas` and are measured in its units: the screen is at least 1280 x 720 of them.
// An object's local position is its offset from its anchor, and its local rotation and scale act about its pivot, so
// code and clips move it like any other object. Later siblings draw over earlier ones.
namespace Tavrisk {

class Camera;

/// An upright rectangle.
struct Area {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

enum class CanvasSpace {
    Overlay,  // over everything
    Camera,   // fills the screen `distance` metres before the camera: nearer things hide it
    World,    // stands in the scene where its object is
};

/// The root of an interface. A canvas below another is an ordinary element that draws in its own `order`.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Overlay;
    /// Higher draws later and takes touches first.
    int order = 0;
    /// The main camera when unset.
    Ref<Object> camera;
    float distance = 10;
    /// World space: units in a metre, whether it turns to the camera, and whether it shows through things.
    float unitsPerMetre = 100;
    bool facesCamera = false;
    bool alwaysVisible = false;

    /// Pixels in one unit of a screen-filling canvas.
    static float PixelsPerUnit();
    static void Describe(Type<Canvas>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where an element hangs in its parent, in fractions of it. Content writes a name ("center", "top", "bottom-left",
/// "fill", "top-edge", "left-edge", ...), `[x, y]` or `[x0, y0, x1, y1]`.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    /// The pivot that goes with it: a named anchor's own side or corner, otherwise the middle.
    Vec2 pivot{0.5f, 0.5f};

    void ReadFrom(const Value& value, Reader& reader);
    Value ToValue() const;
};

/// The rectangle of an interface object. An object without one fills its parent.
class Rect : public Component {
public:
    Anchor anchor;
    /// Added to what the anchor spans, so under "fill" a negative size leaves a margin.
    Vec2 size{0, 0};
    std::optional<Vec2> pivot;
    /// Touches stop here even though it is no control.
    bool blocks = false;
    /// Children are cut off at its edges.
    bool clips = false;
    /// The parent's `Layout` leaves it alone.
    bool floats = false;

    /// Hangs it on one point of its parent; under a screen-filling parent that is a viewport point.
    void SetAnchor(Vec2 point);
    /// Anchors it where the main camera shows a world point.
    void AnchorToWorld(Vec3 worldPoint);
    /// Its size in canvas units, with what the anchor spans.
    Vec2 FullSize() const;

    // Screen points are pixels, as in touches.
    Vec2 ScreenPosition() const;
    /// Changes the local position so that the pivot lies there.
    void SetScreenPosition(Vec2 point);
    Area ScreenArea() const;
    bool Contains(Vec2 screenPoint) const;
    /// A screen point in its own units, measured from its pivot.
    Vec2 ToLocal(Vec2 screenPoint) const;

    static void Describe(Type<Rect>& type);
};

/// Fades, disables or makes untouchable everything on and below its object. At alpha 0 it takes no touches.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;

    static void Describe(Type<UiGroup>& type);
};

enum class LayoutKind { Row, Column, Grid };

/// Lines up the active children that have a `Rect`; their local positions become offsets from their places.
class Layout : public Component {
public:
    LayoutKind kind = LayoutKind::Row;
    float spacing = 16;
    int columns = 3;
    /// Where the block of children sits in this element.
    Anchor align;

    static void Describe(Type<Layout>& type);
};

}  // namespace Tavrisk
