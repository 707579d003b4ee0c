#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Image;

/// A gauge of slots. The bar slides out from behind a mask to show the maximum; its strip slides back for each loss.
class StatusBar : public Component {
public:
    float slotSize = 19.5f;
    float offsetX = 1.8f;
    int maxSlotCount = 15;
    Color flashColor = kWhite;
    float flashSpeed = 20;
    float barMoveSpeed = 70;
    /// The filled strip, and the regeneration strip that runs `deltaX` ahead of it.
    Ref<Object> gauge;
    Ref<Object> gauge2;
    Ref<Image> backgroundImage;
    float deltaX = 0;

    void SetMaxValue(int max);
    /// Set the maximum first.
    void SetCurValue(int value);
    /// Flashes as soon as the last flash has faded.
    void Flash() { flashed = true; }
    int GetCurValue() const { return currentValue; }
    int GetCurMaxValue() const { return currentMax; }

    static void Describe(Type<StatusBar>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    float StartPosX() const { return -offsetX - slotSize * static_cast<float>(maxSlotCount); }
    void StepFlash();
    void Slide(Ref<Object> strip, float x) const;

    float currentPosX = 0;
    float currentGaugePosX = 0;
    int currentValue = 0;
    int currentMax = 0;
    bool flashed = false;
    Color originalColor;
    Ref<Image> gaugeImage;
};

}  // namespace Tavrisk
