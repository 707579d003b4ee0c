/*
 * Turns touches and key presses into calls on pointer listeners. A touch that begins is matched
 * with the topmost interface element under it, or else with an object of the world, and that
 * target is kept by finger id. Later phases go to the kept target wherever the finger moves, and
 * lifting over the same object adds a click. A key plays a finger on the middle of its control: it
 * goes down there, then up with a click on release.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/viewpoint.h"

namespace Tavrisk {
namespace {

bool StopsTouches(const Object& object) {
    const Ref<Rect> rect = object.Get<Rect>();
    if (rect && rect->blocks) return true;
    return std::ranges::any_of(object.GetAll<PointerListener>(), [](const auto& one) { return one->IsLive(); });
}

/// Leaves the last element, in drawing order, that lies under the pixel in `found`.
void FindTopmost(Object& object, const UiFrame& frame, Vec2 pixel, Ref<Object>& found) {
    // Leaving here drops the whole subtree, as the filter below does. Missing the element's own
    // rectangle does not, so children that stick out of it can still be hit.
    if (!frame.takesTouches || !frame.window.Contains(pixel)) return;
    const Ref<HitFilter> filter = object.Get<HitFilter>();
    if (filter && filter->IsLive() && !filter->TakesTouchAt(pixel)) return;
    if (StopsTouches(object) && frame.Contains(pixel)) found = object;
    ForEachElement(object,
                   [&](Object& child) { FindTopmost(child, FrameOfChild(frame, object, child), pixel, found); });
}

void Tell(const Ref<Object>& target, void (PointerListener::*callback)(const Pointer&), const Pointer& pointer) {
    if (!target) return;
    for (const Ref<PointerListener>& listener : target->GetAll<PointerListener>()) {
        // Asked right before each call, because an earlier listener's callback may have switched
        // this one off.
        if (listener->IsLive()) listener->Guarded([&] { ((*listener).*callback)(pointer); });
    }
}

std::optional<Vec2> MiddleOf(const Object& element) {
    const auto frame = FrameOf(element);
    return frame ? frame->ToScreen(frame->area.Centre()) : std::nullopt;
}

Pointer PointerOf(const Touch& touch) { return {touch.fingerId, touch.position, touch.deltaPosition}; }

}  // namespace

Ref<Object> InterfaceAt(Vec2 screenPoint) {
    Ref<Object> found;
    // The same variable runs through all canvases, so a hit in a later one replaces that of an
    // earlier one.
    for (const ShownCanvas& shown : ShownCanvases()) FindTopmost(shown.canvas->Self(), shown.frame, screenPoint, found);
    return found;
}

bool IsUncovered(const Object& element) {
    const std::optional<Vec2> middle = MiddleOf(element);
    const Ref<Object> topmost = middle ? InterfaceAt(*middle) : nullptr;
    return topmost && topmost->IsInside(element);
}

void PointerRouter::Route(Touches& touches) {
    for (Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Land(touch);
        } else {
            Follow(touch);
        }
    }
    // Comes after the touches, since a landing finger can end the text edit that RouteKeys checks
    // for.
    RouteKeys();
}

void PointerRouter::Land(Touch& touch) {
    Ref<Object> target = InterfaceAt(touch.position);
    touch.onInterface = static_cast<bool>(target);
    if (const Ref<TextInput> input = TextInput::Focused(); input && target != &input->Self()) input->EndEdit();
    if (!target) target = WorldObjectAt(touch.position);
    targets[touch.fingerId] = target;
    Tell(target, &PointerListener::OnPointerDown, PointerOf(touch));
}

void PointerRouter::Follow(const Touch& touch) {
    const Ref<Object> target = targets[touch.fingerId];
    if (!touch.IsOver()) return Tell(target, &PointerListener::OnPointerDrag, PointerOf(touch));

    targets.erase(touch.fingerId);
    if (!target) return;
    // Decided before OnPointerUp, whose callback might move or hide the object. A touch that is
    // over in a phase other than Ended gets no click.
    const bool clicked = touch.phase == TouchPhase::Ended &&
                         target == (touch.onInterface ? InterfaceAt(touch.position) : WorldObjectAt(touch.position));
    Tell(target, &PointerListener::OnPointerUp, PointerOf(touch));
    if (clicked) Tell(target, &PointerListener::OnPointerClick, PointerOf(touch));
}

void PointerRouter::RouteKeys() {
    const bool typing = static_cast<bool>(TextInput::Focused());
    if (!typing) {
        for (const std::string& key : PerEngine<InputSystem>().keys.pressed) PressControlsOf(key);
    }
    // Runs while typing too, so that a key held since before the edit still lets go of its
    // control.
    std::erase_if(keyPresses, [](const auto& entry) {
        const auto& [key, press] = entry;
        if (Input::KeyHeld(key)) return false;
        Tell(press.target, &PointerListener::OnPointerUp, press.pointer);
        Tell(press.target, &PointerListener::OnPointerClick, press.pointer);
        return true;
    });

    // Makes diagonals no faster than straight moves: (1, 1) becomes about (0.71, 0.71).
    const Vec2 keyAxes = typing ? Vec2(0) : Normalized(Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")));
    for (const Ref<Joystick>& joystick : joysticks) {
        if (joystick && joystick->IsLive()) joystick->FollowKeys(keyAxes);
    }
}

void PointerRouter::PressControlsOf(const std::string& key) {
    if (keyPresses.contains(key)) return;
    // The newest first: a dialog's key comes before that of the screen behind it.
    std::vector<Ref<Control>> controls = FindAll<Control>();
    std::ranges::reverse(controls);
    for (const Ref<Control>& control : controls) {
        if (std::ranges::count(control->keys, key) == 0 || !control->IsLive() || !control->IsUsable()) continue;
        if (!IsUncovered(control->Self())) continue;
        // Counting down gives every press its own id: -1 for the first, then -2.
        const KeyPress press{control->Self(), {--lastKeyFinger, MiddleOf(control->Self()).value_or(Vec2(0))}};
        keyPresses[key] = press;
        return Tell(press.target, &PointerListener::OnPointerDown, press.pointer);
    }
}

}  // namespace Tavrisk
