/*
 * Moves device reports into the state that `Input` shows, once a frame at the input stage. Reports
 * wait in queues: switches play all of theirs in one frame, while each finger plays one a frame,
 * so that no touch phase is skipped. After that the touches go to the interface's router and then
 * to the gestures, which get the free ones.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/input/gestures.h"
#include "engine/ui/pointer_router.h"

namespace Tavrisk {
namespace {

constexpr float kTapSeconds = 0.3f;
constexpr float kTapReach = 0.1f;  // of the screen's height

}  // namespace

void InputSystem::Switches::Advance() {
    pressed.clear();
    released.clear();
    // A press and a release queued together both show: the name lands in `pressed` and in
    // `released`, but is no longer in `held`.
    for (const auto& [name, down] : std::exchange(queued, {})) {
        // The insertion fails for a name already held, which keeps a repeated press out of
        // `pressed`.
        if (down && held.insert(name).second) pressed.insert(name);
        if (!down && held.erase(name) > 0) released.insert(name);
    }
}

void InputSystem::Switches::ReleaseAll() {
    // A press that no frame has shown is dropped; just the names in `held` need a release.
    queued.clear();
    for (const std::string& name : held) queued.emplace_back(name, false);
}

void InputSystem::OnStage(Stage stage) {
    if (stage != Stage::Input) return;
    keys.Advance();
    if (!keys.pressed.empty()) touchScreenInUse = false;
    typed = std::exchange(nextTyped, {});
    AdvanceMouse();
    AdvanceTouches();
    // Routing comes before `FreeTouches`, which filters by `onInterface`, a flag that this class
    // does not set itself.
    PerEngine<PointerRouter>().Route(touches);
    GestureHost::Shared().Update(Input::FreeTouches());
}

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    // `position` has a value exactly while the finger is down; the queue may still hold reports
    // after it has lifted.
    Finger& finger = fingers[fingerId];
    if (phase == TouchPhase::Began) {
        if (fingerId != InputFeed::kMouseFinger) touchScreenInUse = true;
        // The device lost this finger's lift.
        if (finger.position) finger.reports.push_back({TouchPhase::Cancelled, *finger.position});
        finger.reports.push_back({phase, position});
        finger.position = position;
        return;
    }
    if (!finger.position) return;
    if (position != *finger.position) {
        // Moves that wait together merge into the latest: 10, 20, 30 leave one report at 30. A
        // waiting `Began` is never replaced.
        if (!finger.reports.empty() && finger.reports.back().phase == TouchPhase::Moved) finger.reports.pop_back();
        finger.reports.push_back({TouchPhase::Moved, position});
        finger.position = position;
    }
    // A lift at a new place has queued a move above, so it takes two frames: `Moved`, then `Ended`
    // with no delta.
    if (phase == TouchPhase::Moved) return;
    finger.reports.push_back({phase, position});
    finger.position.reset();
}

void InputSystem::CancelTouches() {
    for (auto& [id, finger] : fingers) {
        if (finger.position) QueueTouch(id, TouchPhase::Cancelled, *finger.position);
    }
}

std::string InputSystem::LegendOf(const std::string& key) const {
    if (const auto found = legends.find(key); found != legends.end()) return found->second;
    std::string legend = key;
    if (!legend.empty()) legend.front() = static_cast<char>(std::toupper(legend.front()));
    return legend;
}

void InputSystem::AdvanceMouse() {
    mouseButtons.Advance();
    wheel = std::exchange(nextWheel, 0);
    mouseDelta = {0, 0};
    if (!nextMousePosition) return;
    // The first report gives no delta, as there is no real earlier position to measure from.
    if (std::exchange(mouseSeen, true)) mouseDelta = *nextMousePosition - mousePosition;
    mousePosition = *std::exchange(nextMousePosition, {});
}

void InputSystem::AdvanceTouches() {
    // Over touches have had their frame. They must go before new reports are applied, or a finger
    // that lands again would be listed twice and `Apply` would find the old record.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
        touch.age += Clock::RealDelta();
    }
    // A tap that began and ended between two frames shows `Began` now and `Ended` in the next
    // frame.
    for (auto& [id, finger] : fingers) {
        if (finger.reports.empty()) continue;
        Apply(id, finger.reports.front());
        finger.reports.pop_front();
    }
    std::erase_if(fingers, [](const auto& entry) { return entry.second.reports.empty() && !entry.second.position; });
}

void InputSystem::Apply(int fingerId, const Report& report) {
    if (report.phase == TouchPhase::Began) {
        touches.push_back({.fingerId = fingerId,
                           .position = report.position,
                           .startPosition = report.position,
                           .tapCount = CountTap(report.position)});
        return;
    }
    // The search cannot miss, because `QueueTouch` accepts no other report before a finger's
    // `Began`.
    Touch& touch = *std::ranges::find(touches, fingerId, &Touch::fingerId);
    touch.phase = report.phase;
    touch.deltaPosition = report.position - touch.position;
    touch.position = report.position;
    if (touch.phase == TouchPhase::Ended && touch.age <= kTapSeconds) {
        // The copy keeps `tapCount`, from which `CountTap` goes on counting.
        lastTap = touch;
        lastTapTime = Clock::RealTime();
    }
}

// On a screen 1000 pixels high, a finger that lands 0.2 s after a tap and 60 pixels from it
// continues the series; at 150 pixels it starts again at 1. `lastTapTime` starts at minus
// infinity, so the first touch counts as 1.
int InputSystem::CountTap(Vec2 position) const {
    const bool soon = Clock::RealTime() - lastTapTime <= kTapSeconds;
    const bool near = glm::distance(position, lastTap.position) <= kTapReach * Engine::Current().device.screenSize.y;
    return soon && near ? lastTap.tapCount + 1 : 1;
}

}  // namespace Tavrisk
