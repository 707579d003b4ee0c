/*
 * Scenery behaviours that show, hide, fade or pose objects. Some work continuously, such as the
 * activation of near children and the line drawn to a target, while others act once at start or
 * when called.
 */
#include "game/core/behaviours/scenery.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "game/core/utils.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

// `AutoTransparent` is not among them: content never names it, since `ClearSight` adds it to what hides the player.
const Register<AutoActivator, FrameSetter, LineRenderControl, MeshDisabler, CheckForStandardAssets, NewBehaviour> types;

// In seconds.
constexpr float kActivationInterval = 0.1f;
constexpr float kOpacityPerSecond = 7;

}  // namespace

void AutoActivator::Describe(Type<AutoActivator>& type) { type.Fields<&AutoActivator::maxDistance>(); }

Routine AutoActivator::Watch() {
    while (true) {
        ActivateNearChildren();
        co_await Seconds(kActivationInterval);
    }
}

void AutoActivator::ActivateNearChildren() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraFollow> follower = camera ? camera->Get<CameraFollow>() : nullptr;
    if (!follower) return;
    // Takes the follow offset off the camera's position, so distances count from the point it
    // follows and not from the camera.
    const Vec3 focus = follower->Position() - follower->positionOffset;
    // Heights are left out of the distance, so a child far above or below still counts as near.
    for (const Ref<Object>& child : Self().Children())
        child->SetActive(Length(Flat(child->Position() - focus)) < maxDistance);
}

// Calling this again during the fade starts it over, so an object stays see-through for as long as
// the calls keep coming.
void AutoTransparent::BeTransparent() {
    m_Transparency = kSeeThroughAlpha;
    const Ref<Renderer> renderer = Get<Renderer>();
    // Kept from the first call only; a later one would record the material already faded.
    if (renderer && !previous) previous = renderer->material;
}

void AutoTransparent::OnFrame() {
    const Ref<Renderer> renderer = Get<Renderer>();
    if (m_Transparency < 1) {
        if (renderer && previous) renderer->SetAlpha(m_Transparency);
    } else {
        if (renderer && previous) renderer->SetMaterial(*previous);
        // The component lasts for one fade and goes once the material is restored.
        Remove();
    }
    // At 7 per second, an alpha of 0.3 would be back to 1 in 0.1 seconds.
    m_Transparency += kOpacityPerSecond * Clock::Delta();
}

void FrameSetter::Describe(Type<FrameSetter>& type) {
    type.Fields<&FrameSetter::animationName, &FrameSetter::normalizedTime>().Operations<&FrameSetter::SetFrame>();
}

void FrameSetter::OnStart() {
    // Stops the animator from running on, so the pose chosen by SetFrame stays.
    if (const Ref<Animator> animator = Get<Animator>()) animator->speed = 0;
    if (!animationName.empty()) SetFrame(animationName);
}

void FrameSetter::SetFrame(const std::string& name) {
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play(name, Animator::kAnyLayer, normalizedTime);
}

void LineRenderControl::Describe(Type<LineRenderControl>& type) {
    type.Fields<&LineRenderControl::target, &LineRenderControl::mat>();
}

void LineRenderControl::OnFrame() {
    const Ref<LineRenderer> line = Get<LineRenderer>();
    if (!line || !target) return;
    const float distance = Distance(Position(), target->Position());
    // The point lies straight ahead in the object's own space; the LookAt below turns that
    // direction onto the target.
    line->SetPoint(1, distance * kForward);
    if (mat) line->SetMaterial(*mat);
    // Set after the material, so the scale goes onto the one in use. At a distance of 4 the
    // texture is scaled by 4 along the line instead of being stretched.
    line->material.textureScale = {distance, 1};
    Self().LookAt(target->Position());
}

void MeshDisabler::Describe(Type<MeshDisabler>& type) {
    type.Fields<&MeshDisabler::meshesToHide>().Operations<&MeshDisabler::DisableMesh>();
}

void MeshDisabler::DisableMesh() {
    for (const Ref<Object>& mesh : meshesToHide) Utils::SetActive(mesh, false);
}

}  // namespace Tavrisk
