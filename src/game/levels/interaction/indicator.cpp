/*
 * Puts a widget on the HUD for an object in the world and, while shown, moves its anchor each late
 * frame to a point above that object. A tap runs from `ClickableUI::OnClick` through `Clicked` to
 * `Indicator::OnClicked`, which raises the indicator's own event and then tells the started
 * clickable elements on the same object. `IndicatorTimer` adds a countdown to the same late-frame
 * step.
 */
#include "game/levels/interaction/indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {

const Register<ClickableUI, Indicator, IndicatorTimer> types;

void ClickableUI::Describe(Type<ClickableUI>& type) {
    using T = ClickableUI;
    type.Fields<&T::editableText, &T::onClicked>().Operations<&T::OnClick>();
}

void ClickableUI::OnClick() {
    Clicked();
    onClicked();
}

void Indicator::Describe(Type<Indicator>& type) {
    using T = Indicator;
    type.Fields<&T::indicatorTemplate, &T::heightFactor, &T::show>()
        .Operations<&T::DisplayIndicator, &T::Show, &T::Destroy>();
}

void Indicator::DisplayIndicator() {
    // A cleared `show` only stops the placing; a widget already made stays on the HUD until
    // `Destroy`.
    if (!show) return;
    // Tried again on each display, so an indicator that starts before there is a HUD gets its
    // widget later.
    if (!indicatorObj) CreateWidget();
    const Ref<Rect> rect = indicatorObj ? indicatorObj->Get<Rect>() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    // Taken as the camera gives it: a point behind the camera lands mirrored, as it always has.
    if (rect && camera) rect->SetAnchor(Vec2(camera->WorldToViewport(Position() + heightFactor * kUp)));
}

void Indicator::CreateWidget() {
    const Ref<HUDManager> hud = HUDManager::Find();
    if (hud) indicatorObj = InstantiateUnder(indicatorTemplate, hud->Self());
    if (!indicatorObj) return;
    indicatorObj->SetSiblingIndex(0);
    if (const Ref<ClickableUI> widget = Widget()) widget->Clicked.Add(this, &Indicator::OnClicked);
}

void Indicator::Destroy() {
    // Without this the next late frame would make a new widget.
    show = false;
    if (indicatorObj) indicatorObj->Destroy();
    indicatorObj = nullptr;
}

Ref<ClickableUI> Indicator::Widget() const { return indicatorObj ? indicatorObj->Get<ClickableUI>() : nullptr; }

void Indicator::OnClicked() {
    Clicked();
    for (const Ref<ClickableElement>& element : Self().GetAll<ClickableElement>()) {
        if (element->HasStarted()) element->OnIndicatorClicked();
    }
}

void IndicatorTimer::Describe(Type<IndicatorTimer>& type) {
    using T = IndicatorTimer;
    type.Base<Indicator>().Fields<&T::maxTimer, &T::inverted>().Operations<&T::StartTimer, &T::EndTimer>();
}

void IndicatorTimer::StartTimer(float seconds) {
    currentTime = 0;
    maxTimer = seconds;
    Utils::SetActive(indicatorObj, true);
}

void IndicatorTimer::EndTimer() { Utils::SetActive(indicatorObj, false); }

void IndicatorTimer::OnLateFrame() {
    DisplayIndicator();
    // Once the countdown is over the marker is only kept in place, until the next one starts.
    if (currentTime > maxTimer) return;
    // The time runs on even while there is no widget to draw it on.
    currentTime += Clock::Delta();
    if (!indicatorObj) return;
    const float done = Progress(currentTime, maxTimer);
    if (const Ref<Image> ring = indicatorObj->GetBelow<Image>()) ring->fillAmount = inverted ? 1 - done : done;
    // With 2 seconds to run, a step from 1.9 to 2.1 hides the widget here, and the next frame
    // stops at the test above.
    if (maxTimer <= currentTime) indicatorObj->SetActive(false);
}

}  // namespace Tavrisk
