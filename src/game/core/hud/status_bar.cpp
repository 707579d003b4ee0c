/*
 * Shows a number as sliding strips. The setters only store target positions, and `OnFrame` moves
 * the bar and its strips towards them at a limited speed. `SetCurValue` measures the strip from
 * the current maximum, so a new maximum needs a new value after it.
 */
#include "game/core/hud/status_bar.h"

#include <algorithm>

#include "engine/ui/graphics.h"

namespace Tavrisk {
namespace {

const Register<StatusBar> types;

void SetLocalX(Object& object, float x) {
    // Only x changes, and an unchanged x is not written, so a resting bar leaves its object alone.
    const Vec3 position = object.LocalPosition();
    if (position.x != x) object.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

void StatusBar::Describe(Type<StatusBar>& type) {
    using T = StatusBar;
    type.Fields<&T::slotSize, &T::offsetX, &T::maxSlotCount, &T::flashColor, &T::flashSpeed, &T::barMoveSpeed>()
        .Fields<&T::gauge, &T::gauge2, &T::backgroundImage>()
        .Property<&T::GetCurValue>("currentValue")
        .Property<&T::GetCurMaxValue>("currentMax")
        .Operations<&T::SetMaxValue, &T::SetCurValue, &T::Flash>();
}

// Starts the bar fully withdrawn: with the defaults x is -1.8 - 19.5 * 15 = -294.3. The gauge's
// colour is kept as the one flashes fade back to.
void StatusBar::OnCreate() {
    currentPosX = StartPosX();
    SetLocalX(Self(), currentPosX);
    currentValue = maxSlotCount;
    currentMax = maxSlotCount;
    if (gauge) gaugeImage = gauge->Get<Image>();
    if (gaugeImage) originalColor = gaugeImage->color;
}

void StatusBar::SetMaxValue(int max) {
    currentMax = std::min(maxSlotCount, max);
    // Each slot of the maximum pushes the bar out by one slot size: 5 slots give -294.3 + 97.5 =
    // -196.8.
    currentPosX = StartPosX() + slotSize * static_cast<float>(currentMax);
}

void StatusBar::SetCurValue(int value) {
    currentValue = std::min(maxSlotCount, value);
    // The strip moves back one slot for each missing point: 3 of 5 gives -39, and a full bar gives
    // 0.
    currentGaugePosX = -slotSize * static_cast<float>(currentMax - currentValue);
}

void StatusBar::OnFrame() {
    if (gaugeImage) StepFlash();
    Slide(Self(), currentPosX);
    Slide(gauge, currentGaugePosX);
    Slide(gauge2, currentGaugePosX + deltaX);
}

void StatusBar::StepFlash() {
    Color& color = gaugeImage->color;
    // A flash asked for during a fade stays pending until the original colour is back; several
    // requests meanwhile count as one.
    if (flashed && color == originalColor) {
        color = flashColor;
        flashed = false;
    } else {
        color = Lerp(color, originalColor, flashSpeed * Clock::Delta());
    }
}

void StatusBar::Slide(Ref<Object> strip, float x) const {
    if (!strip) return;
    // The speed grows with the maximum, so crossing the whole bar takes about 0.28 s (19.5 / 70)
    // whether it has 5 slots or 10.
    const float step = barMoveSpeed * Clock::Delta() * static_cast<float>(currentMax);
    SetLocalX(*strip, MoveTowards(strip->LocalPosition().x, x, step));
}

}  // namespace Tavrisk
