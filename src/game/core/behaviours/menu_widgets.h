#pragma once

#include "engine/ui/pointer.h"

// Small behaviours of menus and panels.
namespace Tavrisk {

class Button;
class Text;

/// A panel of pages with buttons to the previous and the next.
class Carousel : public Component {
public:
    Ref<Button> prevBtn;
    Ref<Button> nextBtn;
    Ref<Text> pageTxt;
    std::vector<Ref<Object>> pages;
    int curPage = 0;

    /// A page that does not exist is ignored.
    void SetPage(int pageId);
    void GoPrev() { SetPage(curPage - 1); }
    void GoNext() { SetPage(curPage + 1); }

    static void Describe(Type<Carousel>& type);

private:
    void OnStart() override;
};

/// The three graphics-quality buttons of the pause menu.
class GraphicsPauseMenu : public Component {
public:
    std::vector<Ref<Button>> modeButtons;

    void SetCurrentMode(int qualityLevel);

    static void Describe(Type<GraphicsPauseMenu>& type);

private:
    void OnStart() override;
};

/// One dot of the dot-pattern board.
class Dot : public Component {
public:
    bool visited = false;

    void Shine();

    static void Describe(Type<Dot>& type);
};

/// Tells whether a finger is down on its element.
class ButtonEventHandler : public PointerListener {
public:
    bool isPressed = false;

    void OnPointerDown(const Pointer& /*pointer*/) override { isPressed = true; }
    void OnPointerUp(const Pointer& /*pointer*/) override { isPressed = false; }

    static void Describe(Type<ButtonEventHandler>& type);

private:
    // Kept on purpose: hidden under the finger, the element never hears it lift and would stay pressed.
    void OnDisable() override { isPressed = false; }
};

/// Lets its element take touches only while it is active.
class IgnoreUiRaycastWhenInactive : public HitFilter {
public:
    bool TakesTouchAt(Vec2 /*screenPoint*/) const override { return Self().IsActive(); }
};

/// Records the size and place that its element was designed with; it changes nothing on screen.
class AutoScale : public Component {
public:
    float refWidth = 1420;
    Vec2 designedSize{0, 0};
    Vec3 designedPosition = kZero;

    static void Describe(Type<AutoScale>& type);

private:
    void OnCreate() override;
};

}  // namespace Tavrisk
