#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"

namespace Tavrisk {

Area WholeScreen();
/// None behind the camera.
std::optional<Vec2> ClipToScreen(Vec4 clip);

/// Where an interface object is now, and what it inherits from those above it.
struct UiFrame {
    /// From its own units, measured from its pivot, to clip space.
    Mat4 toClip{1};
    Area area;
    /// The pixels that clipping ancestors leave to it.
    Area window;
    float alpha = 1;
    bool takesTouches = true;
    /// The canvas that decides its space.
    const Canvas* root = nullptr;

    std::optional<Vec2> ToScreen(Vec2 point) const;
    /// None when it is seen edge-on or has no size.
    std::optional<Vec2> FromScreen(Vec2 pixel) const;
    Area ScreenArea() const;
    bool Contains(Vec2 pixel) const;
};

/// None for an object that no canvas holds, or whose canvas lacks the camera it needs.
std::optional<UiFrame> FrameOf(const Object& object);
UiFrame FrameOfChild(const UiFrame& parentFrame, const Object& parent, const Object& child);

/// The active children of `parent` that belong to its canvas, in drawing order.
void ForEachElement(const Object& parent, const std::function<void(Object&)>& visit);

/// An enabled canvas and where it is.
struct ShownCanvas {
    const Canvas* canvas;
    UiFrame frame;
};
/// In drawing order.
std::vector<ShownCanvas> ShownCanvases();

/// The enabled canvases of an engine.
struct CanvasList {
    std::vector<Ref<Canvas>> canvases;
};

}  // namespace Tavrisk
