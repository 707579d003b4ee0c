#pragma once

#include "engine/scene/scene.h"

// HUD markers that float above world objects. Their widgets are in content/templates/hud/indicators.json.
namespace Tavrisk {

class Text;

/// A tappable HUD widget; its button calls `OnClick`.
class ClickableUI : public Component {
public:
    /// A label that the widget's owner may write into; optional.
    Ref<Text> editableText;
    Event<> Clicked;
    SceneEvent onClicked;

    void OnClick();

    static void Describe(Type<ClickableUI>& type);
};

/// Keeps a HUD widget above its object. A tap on the widget also reaches the `ClickableElement` beside it.
class Indicator : public Component {
public:
    TemplateId indicatorTemplate;
    /// Metres above the object.
    float heightFactor = 2;
    bool show = true;
    Event<> Clicked;
    /// The widget; absent before the first display and after `Destroy`.
    Ref<Object> indicatorObj;

    /// While `show` is set, makes the widget if need be and puts it in its place.
    void DisplayIndicator();
    void Show() { show = true; }
    /// Destroys the widget, not the component, and clears `show`. The widget lives on the HUD, so only this removes it.
    void Destroy();
    /// The widget's tappable part, or absent.
    Ref<ClickableUI> Widget() const;

    static void Describe(Type<Indicator>& type);

protected:
    void OnStart() override { DisplayIndicator(); }
    void OnLateFrame() override { DisplayIndicator(); }

private:
    void CreateWidget();
    void OnClicked();
};

/// An indicator whose widget's first image is a radial countdown.
class IndicatorTimer : public Indicator {
public:
    float maxTimer = 0;
    /// The image empties instead of filling.
    bool inverted = false;
    float currentTime = 0;

    void StartTimer(float seconds);
    void EndTimer();

    static void Describe(Type<IndicatorTimer>& type);

private:
    void OnLateFrame() override;
};

}  // namespace Tavrisk
