/*
 * Turns finger events into the actions of interface controls. `Control` lets one finger own it
 * from press to lift and passes that finger's events to the subclass hooks; a click counts only
 * after the owning finger has lifted. The value setters store the new value before raising their
 * event and stay silent when nothing changes. `Dropdown` builds its list from templates on a
 * click, and joysticks register with the `PointerRouter` and also accept keys.
 */
#include "engine/ui/controls.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer_router.h"

namespace Tavrisk {
namespace {

constexpr float kSpringBackSeconds = 0.1f;
constexpr float kListMargin = 12;

const Register<Button, Toggle, Slider, Dropdown, Joystick> types;

/// A pixel in an element's own units, measured from its middle.
Vec2 FromMiddle(const UiFrame& frame, Vec2 pixel) {
    // A pixel that cannot be mapped counts as the middle: no tilt for a joystick, half way for a
    // slider.
    return frame.FromScreen(pixel).value_or(frame.area.Centre()) - frame.area.Centre();
}

}  // namespace

bool Control::IsUsable() const {
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        const Ref<UiGroup> group = object->Get<UiGroup>();
        // A disabled group has no say; one enabled group that is not interactable is enough to
        // refuse.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

float Control::FeedbackScale() const {
    // After a lift the scale runs back to 1: with `pressScale` 0.9 it is 0.95 after 0.05 seconds.
    // `changeTime` starts at minus infinity, so `Lerp` has to cap the fraction at 1.
    return IsPressed() ? pressScale : Lerp(pressScale, 1, (Clock::RealTime() - changeTime) / kSpringBackSeconds);
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (finger || !IsUsable()) return;
    finger = pointer.fingerId;
    OnPressed(pointer);
}

void Control::OnPointerDrag(const Pointer& pointer) {
    if (finger == pointer.fingerId) OnDragged(pointer);
}

void Control::OnPointerUp(const Pointer& pointer) {
    // Cleared first, so that an earlier lift cannot validate the click of a finger that was never
    // accepted.
    liftedFinger.reset();
    if (finger != pointer.fingerId) return;
    // `finger` is emptied before `OnReleased`, which therefore already sees `IsPressed()` as
    // false.
    liftedFinger = std::exchange(finger, std::nullopt);
    changeTime = Clock::RealTime();
    OnReleased(pointer);
}

void Control::OnPointerClick(const Pointer& pointer) {
    // Usability is checked again because it may have changed since the press; the release is
    // passed on regardless.
    if (liftedFinger != pointer.fingerId || !IsUsable()) return;
    if (sound) PlaySound(sound);
    OnClicked();
}

// No `OnReleased` follows, so a subclass with state tied to the press must reset it in its own
// `OnDisable`.
void Control::OnDisable() { finger.reset(); }

void Control::Describe(Type<Control>& type) {
    using T = Control;
    type.Fields<&T::interactable, &T::selectedColor, &T::keys, &T::sound, &T::pressScale>()
        .Property<&T::IsPressed>("isPressed")
        .Operations<&T::SetInteractable>();
}

void Button::OnPressed(const Pointer& /*pointer*/) { onPress(); }
void Button::OnReleased(const Pointer& /*pointer*/) { onRelease(); }
void Button::OnClicked() { onClick(); }

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Fields<&Button::onClick, &Button::onPress, &Button::onRelease>();
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    Show();
    onValueChanged(on);
}

void Toggle::Show() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::Describe(Type<Toggle>& type) {
    using T = Toggle;
    type.Base<Control>().Field<&T::on>("isOn").Fields<&T::onValueChanged, &T::onMark, &T::offMark>();
    type.Operations<&T::SetOn>();
}

void Slider::SetValue(float wanted) {
    // Rounding comes first so that the limits win even when they are not whole numbers.
    const float allowed = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    if (allowed == value) return;
    value = allowed;
    Show();
    onValueChanged(value);
}

void Slider::OnDragged(const Pointer& pointer) {
    const auto frame = FrameOf(Self());
    if (!frame || frame->area.Size().x <= 0) return;
    // At 50 units right of the middle of a 200 unit wide slider the fraction is 0.25 + 0.5 = 0.75,
    // which is 7.5 between 0 and 10.
    SetValue(Lerp(minValue, maxValue, FromMiddle(*frame, pointer.position).x / frame->area.Size().x + 0.5f));
}

void Slider::Show() {
    const float fraction = Progress(value - minValue, maxValue - minValue);
    if (fillImage) fillImage->fillAmount = fraction;
    if (handle) handle->SetAnchor({fraction, handle->anchor.min.y});
}

void Slider::Describe(Type<Slider>& type) {
    using T = Slider;
    type.Base<Control>()
        .Fields<&T::minValue, &T::maxValue, &T::value, &T::wholeNumbers, &T::onValueChanged, &T::fillImage,
                &T::handle>()
        .Operations<&T::SetValue>();
}

void Dropdown::SetValue(int index) {
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    onValueChanged(value);
}

void Dropdown::OnLateFrame() {
    // `options` is public and may shrink below `value`; the caption is then blank.
    if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::OnClicked() {
    const auto frame = FrameOf(Self());
    // At least one option is needed because the first item is measured below.
    if (list || options.empty() || !frame) return;
    list = InstantiateUnder(listTemplate, Self());
    list->Get<Button>()->onClick.Add(this, &Dropdown::Close);
    Object& items = *list->Find("Items");
    for (int index = 0; index < std::ssize(options); ++index) AddItem(items, index);

    const float spacing = items.Get<Layout>()->spacing;
    const Vec2 item = items.Child(0)->Get<Rect>()->size;
    // Three items of 200 x 40 with spacing 4 need 3 * 44 - 4 = 128 in height, and the margins make
    // it 224 x 152.
    const Vec2 size = Vec2(item.x, (item.y + spacing) * static_cast<float>(options.size()) - spacing) + 2 * kListMargin;
    items.Get<Rect>()->size = size;
    // It opens towards the side that has more room.
    const float side = frame->ScreenArea().Centre().y > WholeScreen().Centre().y ? -1 : 1;
    // Half of both heights plus the margin separates the middles: 96 + 12 = 108 for a 40 unit high
    // control and a list 152 high.
    items.SetLocalPosition(kUp * side * ((frame->area.Size().y + size.y) / 2 + kListMargin));
}

void Dropdown::AddItem(Object& items, int index) {
    const Ref<Object> item = Instantiate(itemTemplate, {.parent = items, .name = options[index]});
    item->GetBelow<Text>()->text = options[index];
    item->Get<Button>()->onClick.Add(this, [this, index] {
        // Closing first means that `list` is already empty when `onValueChanged` handlers run.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (list) std::exchange(list, nullptr)->Destroy();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Describe(Type<Dropdown>& type) {
    using T = Dropdown;
    type.Base<Control>()
        .Fields<&T::options, &T::value, &T::onValueChanged, &T::caption, &T::listTemplate, &T::itemTemplate>()
        .Operations<&T::SetValue>();
}

Ref<Joystick> Joystick::Named(std::string_view name) {
    for (const Ref<Joystick>& joystick : PerEngine<PointerRouter>().joysticks) {
        if (joystick && joystick->name == name) return joystick;
    }
    return nullptr;
}

bool Joystick::Covers(Vec2 screenPoint) const {
    const auto frame = FrameOf(Self());
    return Self().IsActive() && frame && frame->Contains(screenPoint);
}

Vec2 Joystick::ScreenPointFor(Vec2 wantedAxes) const {
    const auto frame = FrameOf(Self());
    // Longer wishes are shortened as in `Tilt`: (3, 4) becomes (0.6, 0.8), which is (42, 56) units
    // at a reach of 70.
    const Vec2 tilt = wantedAxes / std::max(1.0f, glm::length(wantedAxes));
    return frame ? frame->ToScreen(frame->area.Centre() + tilt * reach).value_or(Vec2(0)) : Vec2(0);
}

void Joystick::FollowKeys(Vec2 keyAxes) {
    const bool wasHeld = std::exchange(heldByKeys, keyAxes != Vec2(0) && IsUsable() && IsUncovered(Self()));
    // A finger has precedence over keys. `wasHeld` gives the one extra call that centres the stick
    // when the keys are let go.
    if (!IsPressed() && (heldByKeys || wasHeld)) Tilt(heldByKeys ? keyAxes : Vec2(0));
}

void Joystick::OnBuild(Reader& /*reader*/) {
    auto& joysticks = PerEngine<PointerRouter>().joysticks;
    // Empty references are cleared out here. Disabling does not unregister a joystick, which lets
    // `Named` find hidden ones.
    std::erase(joysticks, Ref<Joystick>());
    joysticks.emplace_back(this);
}

void Joystick::OnDisable() {
    Control::OnDisable();
    heldByKeys = false;
    Tilt({0, 0});
}

void Joystick::OnDragged(const Pointer& pointer) {
    if (const auto frame = FrameOf(Self())) Tilt(FromMiddle(*frame, pointer.position) / reach);
}

void Joystick::OnReleased(const Pointer& /*pointer*/) { Tilt({0, 0}); }

void Joystick::Tilt(Vec2 tilt) {
    const float length = glm::length(tilt);
    tilt /= std::max(1.0f, length);
    // The dead zone silences the axes but not the knob: 5 units off the middle at a reach of 70 is
    // 0.07, so the axes stay 0 while the knob moves 5 units.
    axes = length < deadZone ? Vec2(0) : tilt;
    if (knob) knob->SetLocalPosition(Vec3(tilt * reach, 0));
}

void Joystick::Describe(Type<Joystick>& type) {
    using T = Joystick;
    type.Base<Control>()
        .Fields<&T::name, &T::reach, &T::deadZone, &T::knob>()
        .Property<&T::Axes>("axes")
        .Property<&T::IsHeld>("isHeld");
}

}  // namespace Tavrisk
