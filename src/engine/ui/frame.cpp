/*
 * Works out where interface objects lie by carrying a `UiFrame` from a root canvas down to them.
 * `FrameOf` climbs through the parents until a canvas can serve as root, and on the way back
 * `FrameOfChild` adds each object's place, clipping and fading. A root either fills the screen or
 * stands in the world as its camera sees it. Conversions between pixels and an element's units use
 * the resulting matrix alone, and `ShownCanvases` sorts the canvases by the same frames.
 */
#include "engine/ui/frame.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/ui/viewpoint.h"

namespace Tavrisk {
namespace {

// Puts the pivot at the origin: a size of 100 by 40 with the pivot (0, 0.5) spans (0, -20) to
// (100, 20).
Area AroundPivot(Vec2 size, Vec2 pivot) { return {-size * pivot, size * (1.0f - pivot)}; }

// Null for a child that takes no room in a layout. `PlaceIn` and `FrameOfChild` share this test,
// so a child that is placed is also one that was counted.
const Rect* RectInLayout(const Object& child) {
    const Rect* rect = child.Get<Rect>().Pointer();
    return rect && !rect->floats && child.IsActiveSelf() ? rect : nullptr;
}

/// The middle of the place that `layout` gives to `child`.
Vec2 PlaceIn(const Layout& layout, const Area& area, const Object& child) {
    // `child` must pass `RectInLayout`; then `count` ends at 1 or more, which the clamp of the
    // columns relies on.
    Vec2 largest(0);
    Vec2 before(0);
    Vec2 total(0);
    int count = 0;
    int index = 0;
    for (const Object* sibling : layout.Self().ChildSpan()) {
        const Rect* rect = RectInLayout(*sibling);
        if (!rect) continue;
        if (sibling == &child) {
            index = count;
            // With widths of 40 and 60 and a spacing of 10, the second child's middle lies at 50 +
            // 30 = 80, and the total comes to 120.
            before = total + rect->size * 0.5f;
        }
        largest = glm::max(largest, rect->size);
        total += rect->size + layout.spacing;
        ++count;
    }
    // The loop adds a spacing after the last child too; without it the 120 becomes 110.
    total -= layout.spacing;
    const Vec2 slack = largest - child.Get<Rect>()->size;

    // Both are measured from the block's top-left corner, y down.
    Vec2 block(total.x, largest.y);
    // Across the line, the alignment shares out what the child lacks to the largest. For a height
    // of 30 beside one of 50, an alignment of 1 gives 25 - 10 = 15, so the tops are level.
    Vec2 middle(before.x, largest.y / 2 + slack.y * (0.5f - layout.align.min.y));
    if (layout.kind == LayoutKind::Column) {
        block = {largest.x, total.y};
        middle = {largest.x / 2 + slack.x * (layout.align.min.x - 0.5f), before.y};
    } else if (layout.kind == LayoutKind::Grid) {
        // Asking for 5 columns with 3 children gives 3, so empty columns do not push the block
        // aside.
        const int columns = std::clamp(layout.columns, 1, count);
        const Vec2 cell = largest + layout.spacing;
        // The division rounds up: 7 children in 3 columns take 3 rows. Every cell has the size of
        // the largest child, and index 4 falls in column 1 of row 1.
        block = Vec2(columns, (count + columns - 1) / columns) * cell - layout.spacing;
        middle = Vec2(index % columns, index / columns) * cell + largest * 0.5f;
    }
    const Vec2 corner = area.min + (area.Size() - block) * layout.align.min;
    // Here y turns from down to up again, as the frames have it.
    return corner + Vec2(middle.x, block.y - middle.y);
}

// Alpha multiplies down the tree, and touches once refused stay refused for everything below. A
// fully faded group takes none either. `frame` must already hold the inherited values.
void ApplyGroup(UiFrame& frame, const Object& object) {
    const Ref<UiGroup> group = object.Get<UiGroup>();
    if (!group || !group->IsEnabled()) return;
    frame.alpha *= Clamp01(group->alpha);
    frame.takesTouches = frame.takesTouches && group->takesTouches && frame.alpha > 0;
}

void StandInWorld(UiFrame& frame, const Canvas& canvas, const Viewpoint& viewpoint) {
    const Object& object = canvas.Self();
    // Taking the camera's own rotation keeps the canvas parallel to the screen instead of turning
    // it towards the camera's position.
    const Quat rotation = canvas.facesCamera ? viewpoint.pose.rotation : object.Rotation();
    const Mat4 pose = glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(rotation);
    // At 100 units per metre and a scale of 1, a rect 200 units wide is 2 metres wide.
    frame.toClip = viewpoint.worldToClip * glm::scale(pose, object.Scale() / canvas.unitsPerMetre);
    const Ref<Rect> rect = canvas.Get<Rect>();
    frame.area = rect ? AroundPivot(rect->size, rect->pivot.value_or(rect->anchor.pivot)) : Area{};
}

void FillScreen(UiFrame& frame, const Canvas& canvas, const std::optional<Viewpoint>& viewpoint) {
    const Vec2 size = WholeScreen().max / Canvas::PixelsPerUnit();
    frame.area = AroundPivot(size, Vec2(0.5f));
    // Scales the screen's size to the 2 units of clip space and flattens depth: on a screen 1000
    // units wide, x = 500 lands on 1.
    frame.toClip = glm::scale(Mat4(1), Vec3(2.0f / size, 0));
    // The nearest depth, kept when there is no camera.
    frame.toClip[3].z = -1;
    if (!viewpoint) return;
    // Only the depth of a point `distance` ahead of the camera is taken. With w left at 1 the
    // canvas does not shrink with distance, yet it can be compared in depth with the world. The
    // clamp keeps it within the visible range.
    const Vec3 ahead = viewpoint->pose.position + viewpoint->pose.rotation * kForward * canvas.distance;
    const Vec4 clip = viewpoint->worldToClip * Vec4(ahead, 1);
    frame.toClip[3].z = Clamp(clip.z / clip.w, -1, 1);
}

std::optional<UiFrame> FrameOfRoot(const Canvas& canvas) {
    UiFrame frame{.window = WholeScreen(), .root = &canvas};
    const auto viewpoint = canvas.space == CanvasSpace::Overlay ? std::nullopt : Viewpoint::Of(canvas.camera);
    if (canvas.space != CanvasSpace::World) {
        FillScreen(frame, canvas, viewpoint);
    } else if (viewpoint) {
        StandInWorld(frame, canvas, *viewpoint);
    } else {
        // A world canvas cannot be placed without a camera, whereas one in camera space still
        // fills the screen.
        return std::nullopt;
    }
    ApplyGroup(frame, canvas.Self());
    return frame;
}

// Compared from left to right: overlays come last, then higher `order`, then nearer pivots. A
// pivot behind the camera ranks as farthest, and the serial settles ties so that the order does
// not flicker.
auto DrawingRank(const ShownCanvas& shown) {
    const bool overlay = shown.frame.root->space == CanvasSpace::Overlay;
    const Vec4 origin = shown.frame.toClip[3];
    const float nearness = origin.w > 0 ? -origin.z / origin.w : -kInfinity;
    return std::tuple(overlay, shown.canvas->order, nearness, shown.canvas->Self().Serial());
}

}  // namespace

Area WholeScreen() { return {{0, 0}, Engine::Current().device.screenSize}; }

std::optional<Vec2> ClipToScreen(Vec4 clip) {
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * WholeScreen().max;
}

std::optional<Vec2> UiFrame::ToScreen(Vec2 point) const { return ClipToScreen(toClip * Vec4(point, 0, 1)); }

std::optional<Vec2> UiFrame::FromScreen(Vec2 pixel) const {
    // An element is flat, so its z is 0 and depth can be left out. What remains takes (x, y, 1) to
    // clip x, y and w, and can be inverted.
    const auto withoutDepth = [](Vec4 column) { return Vec3(column.x, column.y, column.w); };
    const glm::mat3 plane(withoutDepth(toClip[0]), withoutDepth(toClip[1]), withoutDepth(toClip[3]));
    if (glm::determinant(plane) == 0) return std::nullopt;
    const Vec3 point = glm::inverse(plane) * Vec3(pixel / WholeScreen().max * 2.0f - 1.0f, 1);
    // `point.z` is 1 / w, so it is not positive for a point behind the camera.
    if (point.z <= 0) return std::nullopt;
    return Vec2(point) / point.z;
}

Area UiFrame::ScreenArea() const {
    // Starts inside out, so that the first corner sets both ends. All four corners count, since a
    // turned element can have its extremes at any of them.
    Area bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const std::optional<Vec2> pixel = ToScreen(corner);
        if (!pixel) return {};
        bounds = {glm::min(bounds.min, *pixel), glm::max(bounds.max, *pixel)};
    }
    return bounds;
}

// Tested in the element's own units, so it holds for turned elements too. The clipping window is
// not looked at.
bool UiFrame::Contains(Vec2 pixel) const {
    const std::optional<Vec2> point = FromScreen(pixel);
    return point && area.Contains(*point);
}

std::optional<UiFrame> FrameOf(const Object& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    const Ref<Object> parent = object.Parent();
    // A world canvas starts afresh even below another object. Other nested canvases take their
    // place from the parent, and become roots only when nothing above them has a frame.
    if (parent && !(canvas && canvas->space == CanvasSpace::World)) {
        if (const auto above = FrameOf(*parent)) return FrameOfChild(*above, *parent, object);
    }
    return canvas ? FrameOfRoot(*canvas) : std::nullopt;
}

UiFrame FrameOfChild(const UiFrame& parentFrame, const Object& parent, const Object& child) {
    UiFrame frame = parentFrame;
    const Area& room = parentFrame.area;
    // Without a `Rect`, the child covers its parent's whole area.
    Vec2 origin = room.Centre();
    frame.area = AroundPivot(room.Size(), Vec2(0.5f));
    if (const Ref<Rect> rect = child.Get<Rect>()) {
        const Vec2 pivot = rect->pivot.value_or(rect->anchor.pivot);
        const Vec2 span = (rect->anchor.max - rect->anchor.min) * room.Size();
        const Ref<Layout> layout = parent.Get<Layout>();
        // A layout overrides the anchors, except that the pivot may still come from them.
        if (layout && layout->IsEnabled() && RectInLayout(child)) {
            frame.area = AroundPivot(rect->size, pivot);
            origin = PlaceIn(*layout, room, child) - frame.area.Centre();
        } else {
            // `size` adds to the anchored span: anchors 0 and 1 in a room 300 wide with a size of
            // -20 give a width of 280.
            frame.area = AroundPivot(span + rect->size, pivot);
            origin = room.min + rect->anchor.min * room.Size() + span * pivot;
        }
    }

    // Depth is dropped: a turn about x or y only narrows the element.
    const glm::mat3 turn = glm::mat3_cast(child.LocalRotation());
    Mat4 local(1);
    local[0] = Vec4(Vec2(turn[0]) * child.LocalScale().x, 0, 0);
    local[1] = Vec4(Vec2(turn[1]) * child.LocalScale().y, 0, 0);
    local[3] = Vec4(origin + Vec2(child.LocalPosition()), 0, 1);
    frame.toClip = parentFrame.toClip * local;

    // Clipping cuts the children and not the clipping object itself. A child with its own canvas
    // escapes this cut but keeps the window that its parent inherited.
    if (const Ref<Rect> parentRect = parent.Get<Rect>(); parentRect && parentRect->clips && !child.Get<Canvas>()) {
        const Area bounds = parentFrame.ScreenArea();
        frame.window = {glm::max(frame.window.min, bounds.min), glm::min(frame.window.max, bounds.max)};
    }
    ApplyGroup(frame, child);
    return frame;
}

// Goes one level deep; `visit` must descend by itself. Nested canvases are left out because
// `ShownCanvases` lists them separately.
void ForEachElement(const Object& parent, const std::function<void(Object&)>& visit) {
    for (Object* child : parent.ChildSpan()) {
        if (child->IsActiveSelf() && !child->Get<Canvas>()) visit(*child);
    }
}

std::vector<ShownCanvas> ShownCanvases() {
    std::vector<ShownCanvas> shown;
    for (const Ref<Canvas>& canvas : PerEngine<CanvasList>().canvases) {
        if (const auto frame = FrameOf(canvas->Self())) shown.push_back({canvas.Pointer(), *frame});
    }
    std::ranges::sort(shown, {}, DrawingRank);
    return shown;
}

}  // namespace Tavrisk
