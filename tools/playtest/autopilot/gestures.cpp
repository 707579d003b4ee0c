// The pilot in the control modes that have no buttons, or no joystick.
#include "playtest/autopilot/gestures.h"

#include <array>

#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/core/health.h"
#include "game/levels/interaction/clickable_element.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/controls/controls_manager.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

/// A point this far from the fighter is well inside the view.
constexpr float kTapReach = 4;
constexpr std::array<float, 3> kOtherReaches{6, 2, 1};
/// Farther apart than this, two taps are no double tap.
constexpr float kSecondsBetweenTaps = 0.3f;
constexpr float kStrokeReach = 3.5f;
constexpr float kShotReach = 7;
constexpr float kSwipeSeconds = 0.15f;
constexpr float kSecondsPerStroke = 0.45f;
constexpr float kShotSeconds = 0.4f;
constexpr Vec2 kSwipeCentre{0.6f, 0.5f};
/// Half of each stroke: right, left, down, up.
constexpr std::array<Vec2, 4> kSwipes{{{0.14f, 0}, {-0.14f, 0}, {0, -0.14f}, {0, 0.14f}}};

Vec2 ViewportPoint(Vec3 point) {
    return Vec2(Camera::Main()->WorldToScreen(point)) / Engine::Current().device.screenSize;
}

bool FightByGestures(Fight& fight, Health& foe) {
    if (!ActsByGestures()) return false;
    Pilot& pilot = fight.pilot;
    const float distance = Pilot::DistanceTo(foe.Position());
    if (Fight::MayStrike() && distance < kStrokeReach) {
        pilot.Halt();
        SwipeStroke(pilot);
    } else if (Fight::MayShoot() && distance < kShotReach) {
        HoldFireOn(pilot, foe.Position());
    } else {
        pilot.SteerTowards(foe.Position());
    }
    return true;
}

const RegisterTactic gestures(FightByGestures);

/// The point `distance` along the way to `point`, or the way's end. A link has no ground to tap on, so a point that
/// would fall on one moves on to its far end, as a player taps beyond a gap.
Vec3 AlongTheWay(Vec3 point, float distance) {
    Vec3 goal = Pilot::Position();
    bool onLink = false;
    for (const NavCorner& corner : Navigation::FindPath(goal, point).corners) {
        if (distance <= 0 && !onLink) break;
        const Vec3 next = onLink ? corner.position : MoveTowards(goal, corner.position, distance);
        distance = std::max(0.0f, distance - Distance(goal, next));
        goal = next;
        onLink = bool(corner.link);
    }
    return goal;
}

/// A tap there would go to something that stands in front of the ground.
bool IsCovered(Vec3 ground) {
    const std::optional<RayHit> hit =
        CastTouchRay(Vec2(Camera::Main()->WorldToScreen(ground)), {"Floor", "Interactible"});
    return hit && hit->object->Get<ClickableElement>();
}

}  // namespace

bool ActsByGestures() { return ControlsManager::Statics().gestureSecondaryControls; }

void SwipeStroke(Pilot& pilot) {
    const Vec2& half = kSwipes.at(static_cast<std::size_t>(Clock::Time() / kSecondsPerStroke) % kSwipes.size());
    pilot.touch.Swipe(kSwipeCentre - half, kSwipeCentre + half, kSwipeSeconds);
}

void HoldFireOn(Pilot& pilot, Vec3 point) { pilot.touch.Hold(ViewportPoint(point), kShotSeconds); }

bool TapTowards(Pilot& pilot, Vec3 point) {
    Vec3 goal = AlongTheWay(point, kTapReach);
    for (const float reach : kOtherReaches) {
        if (IsCovered(goal)) goal = AlongTheWay(point, reach);
    }
    if (Near(goal, Pilot::Position())) return false;
    pilot.touch.Tap(ViewportPoint(goal));
    pilot.Wait(kSecondsBetweenTaps);
    return true;
}

}  // namespace Tavrisk
