/*
 * Behaviours that place or turn their object from a target, a path or a camera. Most work anew
 * each frame and skip it while their reference is unset.
 */
#include "game/core/behaviours/movers.h"

#include "engine/render/camera.h"
#include "engine/scene/bezier_path.h"

namespace Tavrisk {
namespace {

const Register<FollowXZ, Follower, OrbitAroundTarget, LookAtCamera, AutoAttachToCamera> types;

Ref<Object> MainCameraObject() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->Self() : nullptr;
}

}  // namespace

void FollowXZ::Describe(Type<FollowXZ>& type) { type.Fields<&FollowXZ::target>(); }

void FollowXZ::OnFrame() {
    // Takes the target's place on the ground but keeps its own height: a target at (3, 7, 4) and
    // an own height of 2 give (3, 2, 4).
    if (target) Self().SetPosition(Flat(target->Position()) + Position().y * kUp);
}

void Follower::Describe(Type<Follower>& type) {
    type.Fields<&Follower::path, &Follower::speed, &Follower::distanceTravelled>();
}

void Follower::OnFrame() {
    if (!path) return;
    // The total keeps growing and goes to the path as it is; a negative speed travels backwards.
    distanceTravelled += speed * Clock::Delta();
    Self().SetPosition(path->PointAt(distanceTravelled));
    Self().SetRotation(path->RotationAt(distanceTravelled));
}

void OrbitAroundTarget::Describe(Type<OrbitAroundTarget>& type) {
    type.Fields<&OrbitAroundTarget::target, &OrbitAroundTarget::speed>();
}

void OrbitAroundTarget::OnFrame() {
    if (!target) return;
    Self().TurnAround(target->Position(), kUp, speed * Clock::Delta());
    // Turned after the move, since the move changes the direction to the target.
    Self().LookAt(target->Position());
}

void LookAtCamera::Describe(Type<LookAtCamera>& type) {
    type.Fields<&LookAtCamera::lookAtCamera, &LookAtCamera::lookOnlyOnAwake>();
}

void LookAtCamera::OnFrame() {
    if (!lookOnlyOnAwake) Face();
}

void LookAtCamera::Face() {
    // The camera found is kept, so a later change of main camera is not followed.
    if (!lookAtCamera) lookAtCamera = MainCameraObject();
    if (lookAtCamera) Self().LookAt(lookAtCamera->Position());
}

void AutoAttachToCamera::Describe(Type<AutoAttachToCamera>& type) {
    type.Fields<&AutoAttachToCamera::useOffset, &AutoAttachToCamera::offset>();
}

void AutoAttachToCamera::OnStart() {
    const Ref<Object> camera = MainCameraObject();
    if (!camera) return;
    Self().SetParent(camera);
    // Set after the parent, so the offset counts from the camera.
    if (useOffset) Self().SetLocalPosition(offset);
}

}  // namespace Tavrisk
