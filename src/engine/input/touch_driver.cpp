/*
 * Turns simulated gestures into `InputFeed` calls and steps the engine so that each phase reaches
 * a frame. Single-finger calls only queue input, while whole gestures also run frames through
 * `step`. `fingers` holds the last point of each finger that is down, and `stickFinger` marks the
 * one on a joystick. Feed functions act on the current engine, so the driver makes its own current
 * before using them.
 */
#include "engine/input/touch_driver.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/viewpoint.h"

namespace Tavrisk {
namespace {

constexpr float kTapSeconds = 2 * Engine::kFrameTime;

// At least one frame, so that even a hold of 0 seconds is seen before the lift.
int FramesIn(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

std::optional<Vec2> PixelOf(const Object& object) {
    // Interface elements use their frame; anything else is projected through the viewpoint, by its
    // collider's centre if it has one and by its position if not.
    if (const auto frame = FrameOf(object)) return frame->ToScreen(frame->area.Centre());
    const auto viewpoint = Viewpoint::Of({});
    if (!viewpoint) return std::nullopt;
    const Ref<Collider> collider = object.GetBelow<Collider>();
    return ClipToScreen(viewpoint->worldToClip *
                        Vec4(collider ? collider->WorldBounds().Center() : object.Position(), 1));
}

}  // namespace

TouchDriver::TouchDriver(Engine& engine, std::function<void()> step) : engine(engine), step(std::move(step)) {
    // The plain name `step` means the parameter, which has been moved from, so the member needs
    // `this`. The lambda refers to the engine itself, which must outlive the driver.
    if (!this->step) this->step = [&engine] { engine.Step(); };
}

int TouchDriver::Press(Vec2 point) {
    engine.MakeCurrent();
    // Numbered by the engine, so that the fingers of several drivers never mix.
    struct Numbers {
        int last = InputFeed::kMouseFinger;
    };
    // Counting starts from `kMouseFinger`, so the first finger is 1001 and none is taken for the
    // mouse.
    const int finger = ++PerEngine<Numbers>().last;
    fingers[finger] = point;
    InputFeed::TouchDown(finger, Pixels(point));
    return finger;
}

void TouchDriver::Move(int finger, Vec2 point) {
    // An unknown or already lifted finger is ignored.
    if (!fingers.contains(finger)) return;
    engine.MakeCurrent();
    fingers[finger] = point;
    InputFeed::TouchMove(finger, Pixels(point));
}

void TouchDriver::Release(int finger) {
    if (!fingers.contains(finger)) return;
    engine.MakeCurrent();
    // Lifts at the last point given, so the release adds no move of its own.
    InputFeed::TouchUp(finger, Pixels(fingers[finger]));
    fingers.erase(finger);
    // Also when the thumb is lifted by its number, so the next `Steer` puts down a new one.
    if (stickFinger == finger) stickFinger.reset();
}

void TouchDriver::ReleaseAll() {
    while (!fingers.empty()) Release(fingers.begin()->first);
}

bool TouchDriver::Steer(Vec2 axes, const std::string& joystick) {
    engine.MakeCurrent();
    const Ref<Joystick> stick = Joystick::Named(joystick);
    // A joystick that was hidden meanwhile has let go of the thumb, which must then land anew.
    if (!stick || !stick->IsPressed() || heldStick != &stick->Self()) ReleaseStick();
    // Reach matters only for landing: a thumb that is already on the stick keeps it even if
    // something covers it later.
    if (!stick || !stick->IsLive() || (!stickFinger && !CanReach(stick->Self()))) return false;

    const Vec2 point = stick->ScreenPointFor(axes) / engine.device.screenSize;
    if (!stickFinger) stickFinger = Press(point);
    heldStick = stick->Self();
    // Right after a fresh press this repeats the same point, which `QueueTouch` drops.
    Move(*stickFinger, point);
    return true;
}

void TouchDriver::ReleaseStick() {
    if (stickFinger) Release(*stickFinger);
}

void TouchDriver::Tap(Vec2 point) { Hold(point, kTapSeconds); }

void TouchDriver::DoubleTap(Vec2 point) {
    Tap(point);
    // `Tap` has already run the frame of the lift; this adds one with no finger down. The second
    // landing must still come soon enough for `CountTap` to join the two.
    Run(1);
    Tap(point);
}

void TouchDriver::Hold(Vec2 point, float seconds) {
    const int finger = Press(point);
    // A tap of two frames shows `Began`, then `Stationary`; the frame after the release shows
    // `Ended`.
    Run(FramesIn(seconds));
    Release(finger);
    Run(1);
}

void TouchDriver::Swipe(Vec2 from, Vec2 to, float seconds) {
    const int finger = Press(from);
    // Shows the landing at `from` before any move.
    Run(1);
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // Four frames visit 1/4, 2/4, 3/4 and the whole way. The last move is exactly at `to`, so
        // the lift can follow in the next frame.
        Move(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Run(1);
    }
    Release(finger);
    Run(1);
}

bool TouchDriver::Stick(Vec2 axes, float seconds) {
    if (!Steer(axes)) return false;
    Run(FramesIn(seconds));
    ReleaseStick();
    Run(1);
    return true;
}

bool TouchDriver::Tap(const Object& object) { return Hold(object, kTapSeconds); }

bool TouchDriver::Hold(const Object& object, float seconds) {
    engine.MakeCurrent();
    // Found once: the finger does not follow an object that moves during the hold.
    const std::optional<Vec2> point = PointOf(object);
    if (point) Hold(*point, seconds);
    return point.has_value();
}

void TouchDriver::Type(const std::string& text) {
    engine.MakeCurrent();
    InputFeed::Text(text);
    Run(1);
}

void TouchDriver::PressKey(const std::string& key) {
    // Down and up get a frame each, so the key is seen as held for one frame.
    for (const bool down : {true, false}) {
        engine.MakeCurrent();
        InputFeed::Key(key, down);
        Run(1);
    }
}

// Being static it cannot choose an engine, so the methods here that use it make theirs current
// first.
std::optional<Vec2> TouchDriver::PointOf(const Object& object) {
    const std::optional<Vec2> pixel = object.IsActive() ? PixelOf(object) : std::nullopt;
    if (!pixel || !WholeScreen().Contains(*pixel)) return std::nullopt;
    return *pixel / WholeScreen().max;
}

bool TouchDriver::CanReach(const Object& element) { return PointOf(element) && IsUncovered(element); }

void TouchDriver::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) step();
}

// (0.5, 0.5) on a screen of 1920 by 1080 gives (960, 540).
Vec2 TouchDriver::Pixels(Vec2 point) const { return point * engine.device.screenSize; }

}  // namespace Tavrisk
