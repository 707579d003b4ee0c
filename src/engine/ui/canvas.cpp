/*
 * Converts between canvas units, fractions of a parent and screen pixels, and describes the
 * interface components to content. `Rect` stores no computed layout: its queries ask `FrameOf` for
 * a frame on each call and fall back to a plain value when there is none. Canvases keep themselves
 * in a per-engine list while enabled. `PopIn` animates an element's local scale in real time and
 * starts over at each enabling.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/ui/frame.h"
#include "engine/ui/viewpoint.h"

namespace Tavrisk {
namespace {

constexpr Vec2 kSmallestScreen{1280, 720};
// Serves both as an anchor fraction and as a pixel position; negative on both axes, it lies
// outside the screen either way.
constexpr Vec2 kOffScreen{-10, -10};

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};
constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"fill", {0, 0}, {1, 1}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},  {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"top-left", {0, 1}, {0, 1}},           {"top-right", {1, 1}, {1, 1}},  {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"top-edge", {0, 1}, {1, 1}},   {"bottom-edge", {0, 0}, {1, 0}},
    {"left-edge", {0, 0}, {0, 1}},          {"right-edge", {1, 0}, {1, 1}},
};

/// Makes an element bounce to its size whenever it is shown, also while the game is paused.
class PopIn : public Component {
public:
    float seconds = 0.22f;
    float from = 0.7f;

    static void Describe(Type<PopIn>& type) { type.Fields<&PopIn::seconds, &PopIn::from>(); }

private:
    // The scale must be taken before the first `Show`, which overwrites it.
    void OnCreate() override { fullScale = Self().LocalScale(); }
    void OnEnable() override {
        elapsed = 0;
        Show();
    }
    void OnFrame() override {
        // Once the time is up the scale is no longer written, so other code may change it until
        // the next enabling.
        if (elapsed >= seconds) return;
        elapsed += Clock::RealDelta();
        Show();
    }
    void Show() {
        constexpr float kOvershoot = 2.2f;
        const float left = Progress(elapsed, seconds) - 1;
        // `left` runs from -1 to 0, which takes `eased` from 0 to 1 by way of a small overshoot.
        // At -0.5 it is 1 + 0.25 * (-1.6 + 2.2) = 1.15, so a `from` of 0.7 gives 1.045 times the
        // full scale.
        const float eased = 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
        Self().SetLocalScale(fullScale * (from + (1 - from) * eased));
    }

    Vec3 fullScale = kOne;
    float elapsed = 0;
};

const Register<Canvas, Rect, UiGroup, Layout, PopIn> types;

}  // namespace

float Canvas::PixelsPerUnit() {
    // The tighter side decides, so both minimum extents fit: 2560 x 1080 pixels give min(2, 1.5) =
    // 1.5, a canvas about 1707 x 720 units.
    const Vec2 ratio = WholeScreen().max / kSmallestScreen;
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() { PerEngine<CanvasList>().canvases.emplace_back(this); }

void Canvas::OnDisable() { std::erase(PerEngine<CanvasList>().canvases, this); }

void Canvas::Describe(Type<Canvas>& type) {
    using T = Canvas;
    type.Fields<&T::space, &T::order, &T::camera, &T::distance, &T::unitsPerMetre, &T::facesCamera,
                &T::alwaysVisible>();
}

void Anchor::ReadFrom(const Value& value, Reader& reader) {
    if (value.If<std::string>()) {
        const auto* found = std::ranges::find(kAnchors, value.Text(), &NamedAnchor::name);
        // `Fail` must not return here, because `found` is dereferenced next. The midpoint becomes
        // the pivot: "top-edge" gives {0.5, 1}.
        if (found == std::end(kAnchors)) reader.Fail("unknown anchor '" + value.Text() + "'");
        *this = {found->min, found->max, (found->min + found->max) * 0.5f};
    } else if (value.Items().size() == 4) {
        Vec4 corners;
        Read(value, corners, reader);
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        Vec2 point;
        Read(value, point, reader);
        *this = {point, point};
    }
}

Value Anchor::ToValue() const {
    return min == max ? Value::List{min.x, min.y} : Value::List{min.x, min.y, max.x, max.y};
}

void Rect::SetAnchor(Vec2 point) {
    anchor.min = point;
    anchor.max = point;
}

void Rect::AnchorToWorld(Vec3 worldPoint) {
    const auto viewpoint = Viewpoint::Of({});
    if (!viewpoint) return;
    const std::optional<Vec2> pixel = ClipToScreen(viewpoint->worldToClip * Vec4(worldPoint, 1));
    // Pixel (960, 270) of 1920 x 1080 anchors at (0.5, 0.25). A point without a pixel is parked
    // off screen, whereas a missing viewpoint leaves the old anchor alone.
    SetAnchor(pixel ? *pixel / WholeScreen().max : kOffScreen);
}

Vec2 Rect::FullSize() const {
    const auto frame = FrameOf(Self());
    return frame ? frame->area.Size() : size;
}

Vec2 Rect::ScreenPosition() const {
    const auto frame = FrameOf(Self());
    return frame ? frame->ToScreen({0, 0}).value_or(kOffScreen) : kOffScreen;
}

void Rect::SetScreenPosition(Vec2 point) {
    const Ref<Object> parent = Self().Parent();
    const auto frame = parent ? FrameOf(*parent) : std::nullopt;
    if (!frame) return;
    const std::optional<Vec2> wanted = frame->FromScreen(point);
    const std::optional<Vec2> present = frame->FromScreen(ScreenPosition());
    // Both points are in the parent's units, so their difference can be added without knowing the
    // anchor. The depth stays as it was.
    if (wanted && present) Self().SetLocalPosition(Self().LocalPosition() + Vec3(*wanted - *present, 0));
}

Area Rect::ScreenArea() const {
    const auto frame = FrameOf(Self());
    return frame ? frame->ScreenArea() : Area{};
}

bool Rect::Contains(Vec2 screenPoint) const {
    const auto frame = FrameOf(Self());
    return frame && frame->Contains(screenPoint);
}

Vec2 Rect::ToLocal(Vec2 screenPoint) const {
    const auto frame = FrameOf(Self());
    // A point that cannot be mapped reads as (0, 0), the same as one exactly on the pivot.
    return frame ? frame->FromScreen(screenPoint).value_or(Vec2(0)) : Vec2(0);
}

void Rect::Describe(Type<Rect>& type) {
    using T = Rect;
    type.Fields<&T::anchor, &T::size, &T::pivot, &T::blocks, &T::clips, &T::floats>().Property<&T::ScreenPosition>(
        "screenPosition");
}

void UiGroup::Describe(Type<UiGroup>& type) {
    type.Fields<&UiGroup::alpha, &UiGroup::interactable, &UiGroup::takesTouches>();
}

void Layout::Describe(Type<Layout>& type) {
    type.Fields<&Layout::kind, &Layout::spacing, &Layout::columns, &Layout::align>();
}

}  // namespace Tavrisk
