#pragma once

#include "engine/input/gestures.h"
#include "engine/net/net_component.h"

namespace Tavrisk {

/// Turns taps, double taps, long presses, pinches and drawn shapes into calls on the fighter that carries it.
/// It listens only on the peer that owns the fighter; the receivers test the control mode themselves.
class GestureManager : public NetComponent {
public:
    /// Every report of a long press; the recogniser's state tells began, executing or ended.
    Event<const GestureRecognizer&, const Touches&> LongPressed;
    /// Raised after the walk and gun states have seen the tap.
    Event<const GestureRecognizer&, const Touches&> OnTapDetected;
    /// "Circle" or "X".
    Event<const std::string&> OnShapeDetected;

    /// The drawings that are recognised, each with the name of its shape.
    static const std::vector<std::pair<ShapeImage, std::string>>& recognizableImages();

private:
    void OnStart() override;

    void Scale_Updated();
    void DoubleTapGestureCallback(const GestureRecognizer& gesture, const Touches& touches);
    void TapGestureCallback(const GestureRecognizer& gesture, const Touches& touches);
    void LongPressGestureCallback(const GestureRecognizer& gesture, const Touches& touches);
    void ImageGestureUpdated();

    PinchRecognizer scaleGesture;
    TapRecognizer doubleTapGesture;
    TapRecognizer tapGesture;
    LongPressRecognizer longPressGesture;
    ShapeRecognizer imageGesture;
};

}  // namespace Tavrisk
