#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"

namespace Tavrisk {

struct Sound;

/// An element that one finger at a time can work. When not interactable it turns grey and still stops touches.
/// A subclass overrides `OnPressed` and `OnReleased`, and calls `Control::OnDisable` from its own.
class Control : public PointerListener {
public:
    bool interactable = true;
    /// When set, not being interactable means "selected": its own image takes this colour and nothing turns grey.
    std::optional<Color> selectedColor;
    /// Keys that press it while nothing covers it.
    std::vector<std::string> keys;
    /// Played when it is clicked.
    Asset<Sound> sound;
    /// How large it is drawn while pressed; the object's own scale is untouched.
    float pressScale = 1;

    void SetInteractable(bool value) { interactable = value; }
    /// Interactable, and so is every group above it.
    bool IsUsable() const;
    bool IsPressed() const { return finger.has_value(); }
    /// The scale that it is drawn with now.
    float FeedbackScale() const;

    void OnPointerDown(const Pointer& pointer) final;
    void OnPointerDrag(const Pointer& pointer) final;
    void OnPointerUp(const Pointer& pointer) final;
    void OnPointerClick(const Pointer& pointer) final;
    static void Describe(Type<Control>& type);

protected:
    virtual void OnPressed(const Pointer& /*pointer*/) {}
    virtual void OnDragged(const Pointer& /*pointer*/) {}
    virtual void OnReleased(const Pointer& /*pointer*/) {}
    virtual void OnClicked() {}
    void OnDisable() override;

private:
    std::optional<int> finger;
    std::optional<int> liftedFinger;
    float changeTime = -kInfinity;
};

/// Raises `onClick` when a finger lands and lifts on it.
class Button : public Control {
public:
    SceneEvent onClick;
    SceneEvent onPress;
    SceneEvent onRelease;

    static void Describe(Type<Button>& type);

protected:
    void OnPressed(const Pointer& pointer) override;
    void OnReleased(const Pointer& pointer) override;
    void OnClicked() override;
};

/// An on/off switch.
class Toggle : public Control {
public:
    SceneEventOf<bool> onValueChanged;
    /// Active only while on, and only while off.
    Ref<Object> onMark;
    Ref<Object> offMark;

    bool IsOn() const { return on; }
    /// Raises `onValueChanged` when it differs.
    void SetOn(bool value);
    static void Describe(Type<Toggle>& type);

private:
    void OnEnable() override { Show(); }
    void OnClicked() override { SetOn(!on); }
    void Show();

    bool on = false;
};

/// A number chosen by dragging from left to right; without interaction, a bar.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SceneEventOf<float> onValueChanged;
    Ref<Image> fillImage;
    Ref<Rect> handle;

    float GetValue() const { return Clamp(value, minValue, maxValue); }
    /// Clamps, and raises `onValueChanged` when it differs.
    void SetValue(float wanted);
    static void Describe(Type<Slider>& type);

private:
    void OnEnable() override { Show(); }
    void OnLateFrame() override { Show(); }
    void OnPressed(const Pointer& pointer) override { OnDragged(pointer); }
    void OnDragged(const Pointer& pointer) override;
    void Show();

    float value = 0;
};

/// One of several texts, chosen from a list that opens on a click.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    SceneEventOf<int> onValueChanged;
    Ref<Text> caption;
    /// The list is a `Button` that closes it, with a descendant "Items"; an item is a `Button` with a `Text` below it.
    TemplateId listTemplate;
    TemplateId itemTemplate;

    int GetValue() const { return value; }
    /// Raises `onValueChanged` when it differs.
    void SetValue(int index);
    static void Describe(Type<Dropdown>& type);

private:
    void OnLateFrame() override;
    void OnClicked() override;
    void OnDisable() override;
    void AddItem(Object& items, int index);
    void Close();

    int value = 0;
    Ref<Object> list;
};

/// One line of typed text. A click gives it the keyboard; Return, Escape or a touch elsewhere takes it away.
class TextInput : public Control {
public:
    bool password = false;
    int characterLimit = 64;
    SceneEventOf<std::string> onValueChanged;
    SceneEventOf<std::string> onEndEdit;
    Ref<Text> display;
    /// Active while it is empty and idle.
    Ref<Object> placeholder;

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` when it differs.
    void SetText(std::string value);
    /// The input that has the keyboard, if any.
    static Ref<TextInput> Focused();
    void Focus();
    void EndEdit();
    static void Describe(Type<TextInput>& type);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnClicked() override { Focus(); }
    void OnDisable() override;

    std::string text;
};

/// An on-screen stick, found by name. While it is enabled and uncovered, WASD and the arrows hold it too.
class Joystick : public Control {
public:
    std::string name = "Movement";
    /// How far the knob travels, in canvas units.
    float reach = 70;
    /// The fraction of `reach` within which the axes stay 0.
    float deadZone = 0.1f;
    Ref<Object> knob;

    /// The joystick of that name, also while it is hidden or disabled; absent when the scene has none.
    static Ref<Joystick> Named(std::string_view name);
    bool IsHeld() const { return IsPressed() || heldByKeys; }
    /// Right and up; at most 1 long.
    Vec2 Axes() const { return axes; }
    /// Whether that pixel lies in its rectangle; false while it is hidden.
    bool Covers(Vec2 screenPoint) const;
    /// The pixel on which a thumb gives those axes.
    Vec2 ScreenPointFor(Vec2 wantedAxes) const;
    /// The engine calls it before the per-frame steps.
    void FollowKeys(Vec2 keyAxes);
    static void Describe(Type<Joystick>& type);

private:
    void OnBuild(Reader& reader) override;
    void OnDisable() override;
    void OnPressed(const Pointer& pointer) override { OnDragged(pointer); }
    void OnDragged(const Pointer& pointer) override;
    void OnReleased(const Pointer& pointer) override;
    void Tilt(Vec2 tilt);

    Vec2 axes{0, 0};
    bool heldByKeys = false;
};

}  // namespace Tavrisk
