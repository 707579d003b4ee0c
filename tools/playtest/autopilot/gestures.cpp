// The pilot in the control modes that have no buttons, or no joystick.
#include "playtest/autopilot/gestures.h"

#include <array>

#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/core/health.h"
#include "game/player_gear/controls/controls_manager.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

/// A point this far from the fighter is well inside the view.
constexpr float kTapReach = 4;
/// Farther apart than this, two taps are no double tap.
constexpr float kSecondsBetweenTaps = 0.3f;
constexpr float kStrokeReach = 3.5f;
constexpr float kShotReach = 7;
constexpr float kSwipeSeconds = 0.15f;
constexpr float kShotSeconds = 0.4f;
constexpr Vec2 kSwipeCentre{0.6f, 0.5f};
/// Half of each stroke: right, left, down, up.
constexpr std::array<Vec2, 4> kSwipes{{{0.14f, 0}, {-0.14f, 0}, {0, -0.14f}, {0, 0.14f}}};

Vec2 ViewportPoint(Vec3 point) {
    return Vec2(Camera::Main()->WorldToScreen(point)) / Engine::Current().device.screenSize;
}

bool FightByGestures(Fight& fight, Health& foe) {
    if (!ControlsManager::Statics().gestureSecondaryControls) return false;
    Pilot& pilot = fight.pilot;
    const float distance = Pilot::DistanceTo(foe.Position());
    if (Fight::MayStrike() && distance < kStrokeReach) {
        const Vec2& half = kSwipes.at(Clock::Frame() % kSwipes.size());
        pilot.Halt();
        pilot.touch.Swipe(kSwipeCentre - half, kSwipeCentre + half, kSwipeSeconds);
    } else if (Fight::MayShoot() && distance < kShotReach) {
        pilot.touch.Hold(ViewportPoint(foe.Position()), kShotSeconds);
    } else {
        pilot.SteerTowards(foe.Position());
    }
    return true;
}

const RegisterTactic gestures(FightByGestures);

}  // namespace

bool TapTowards(Pilot& pilot, Vec3 point) {
    const Vec3 start = Pilot::Position();
    Vec3 goal = start;
    float left = kTapReach;
    for (const NavCorner& corner : Navigation::FindPath(start, point).corners) {
        const Vec3 next = MoveTowards(goal, corner.position, left);
        left = std::max(0.0f, left - Distance(goal, next));
        goal = next;
    }
    if (Near(goal, start)) return false;
    pilot.touch.Tap(ViewportPoint(goal));
    pilot.Wait(kSecondsBetweenTaps);
    return true;
}

}  // namespace Tavrisk
