/*
 * Poses a stunned actor partway through a clip and colours its outline. Freeze stores the
 * animator's speed and stops it, repeated calls to Slide then move the pose forward by hand, and
 * Thaw gives the speed back.
 */
#include "game/core/stun_look.h"

#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<StunLook> types;

// Shares of the frozen clip.
constexpr float kHeldPose = 0.5f;
// Added per call, not per second: about ten calls bring the pose from 0 to 0.5.
constexpr float kSlidePerFrame = 0.05f;

}  // namespace

Ref<StunLook> StunLook::Of(Object& actor) {
    const Ref<StunLook> own = actor.Get<StunLook>();
    return own ? own : actor.Add<StunLook>();
}

void StunLook::SetOutline(const std::vector<float>& color) const {
    const std::optional<Color> outline = Utils::GetColorFromArray(color);
    const Ref<Model> model = GetBelow<Model>(true);
    if (outline && model) model->SetOutlineColor(*outline);
}

void StunLook::Freeze(std::string_view clip) {
    const Ref<Animator> animator = GetBelow<Animator>();
    if (!animator) return;
    // Only the first of several overlapping freezes saves the speed. A second one would read the 0
    // set below, and Thaw would leave the animator stopped.
    if (!std::exchange(frozen, true)) prevAnimSpeed = animator->speed;
    frozenClip = clip;
    currentNormalizedTime = 0;
    animator->speed = 0;
    animator->Play(frozenClip, 0, 0);
}

void StunLook::Slide() {
    if (!frozen || currentNormalizedTime >= kHeldPose) return;
    currentNormalizedTime += kSlidePerFrame;
    if (const Ref<Animator> animator = GetBelow<Animator>()) animator->Play(frozenClip, 0, currentNormalizedTime);
}

void StunLook::Thaw() {
    // Without a preceding Freeze there is no saved speed to restore, so the animator is left
    // alone.
    if (!std::exchange(frozen, false)) return;
    if (const Ref<Animator> animator = GetBelow<Animator>(true)) animator->speed = prevAnimSpeed;
}

}  // namespace Tavrisk
