/*
 * Registers five touch recognisers with the shared gesture host when the owner's fighter starts,
 * then passes their results on. Pinches change the camera's zoom, double taps go to the dash
 * state, and single taps go to the walk and gun states before other listeners. Long presses and
 * drawn shapes leave only as events.
 */
#include "game/player_gear/input/gesture_manager.h"

#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<GestureManager> types;

constexpr float kDoubleTapSeconds = 0.15f;
constexpr float kLongPressSeconds = 0.18f;

}  // namespace

void GestureManager::OnStart() {
    if (!IsMine()) return;
    GestureHost& host = GestureHost::Shared();
    host.ClearActiveGestures();

    scaleGesture.updated.Add(this, [this](auto&&...) { Scale_Updated(); });
    host.Add(scaleGesture, *this);

    doubleTapGesture.tapsRequired = 2;
    doubleTapGesture.thresholdSeconds = kDoubleTapSeconds;
    doubleTapGesture.updated.Add(this, &GestureManager::DoubleTapGestureCallback);
    host.Add(doubleTapGesture, *this);

    // The single tap waits until the pinch and the double tap have failed; otherwise the first
    // half of a double tap would already count as a tap.
    tapGesture.WaitForFailureOf(scaleGesture);
    tapGesture.WaitForFailureOf(doubleTapGesture);
    tapGesture.updated.Add(this, &GestureManager::TapGestureCallback);
    host.Add(tapGesture, *this);

    longPressGesture.minimumSeconds = kLongPressSeconds;
    longPressGesture.updated.Add(this, &GestureManager::LongPressGestureCallback);
    host.Add(longPressGesture, *this);

    imageGesture.maximumPaths = 2;
    // Copied in list order, because `ImageGestureUpdated` uses a match's index here to find its
    // name.
    for (const auto& [image, name] : recognizableImages()) imageGesture.images.push_back(image);
    imageGesture.updated.Add(this, [this](auto&&...) { ImageGestureUpdated(); });
    host.Add(imageGesture, *this);
}

void GestureManager::Scale_Updated() {
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (scaleGesture.State() != GestureState::Executing || !camera || !camera->allowZoom) return;
    // Spreading the fingers shrinks the view: at size 10 a multiplier of 1.2 gives 10 * 0.8 = 8.
    // From 2 upwards the product is zero or less, and the clamp brings it back into the camera's
    // range.
    const float size = camera->currentOrthoSize * (2 - scaleGesture.ScaleMultiplier());
    camera->SetOrthoSize(Clamp(size, camera->minCamOrthoSize, camera->maxCamOrthoSize));
}

void GestureManager::DoubleTapGestureCallback(const GestureRecognizer& gesture, const Touches& touches) {
    tapGesture.Reset();
    if (const Ref<State_MC_Dash> dash = Get<State_MC_Dash>()) dash->ProcessDoubleTapGesture(gesture, touches);
}

void GestureManager::TapGestureCallback(const GestureRecognizer& gesture, const Touches& touches) {
    if (const Ref<State_MC_Move> walk = Get<State_MC_Move>()) walk->ProcessTapGesture(gesture, touches);
    if (const Ref<State_MC_Shoot> shoot = Get<State_MC_Shoot>()) shoot->ProcessTapGesture(gesture, touches);
    OnTapDetected(gesture, touches);
}

void GestureManager::LongPressGestureCallback(const GestureRecognizer& gesture, const Touches& touches) {
    LongPressed(gesture, touches);
}

void GestureManager::ImageGestureUpdated() {
    const ShapeImage* matched = imageGesture.MatchedImage();
    if (imageGesture.State() != GestureState::Ended || !matched) return;
    // `matched` points into `images`, so subtracting the start of that vector gives the index of
    // the pair that holds the name.
    OnShapeDetected(recognizableImages()[matched - imageGesture.images.data()].second);
    imageGesture.Reset();
}

}  // namespace Tavrisk
