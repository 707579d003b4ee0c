/*
 * Runs sliding doors and rows of breakable ones. A move begins in StartMove, which sets the
 * direction and starts the glide; OnFrame then carries the leaf, the cog and the camera shake
 * along until the glide arrives, and EndMove settles the cog and raises the events. The repeater
 * builds its row once at creation and is afterwards driven by deaths: the Health of the exposed
 * door calls back to expose the next.
 */
#include "game/levels/mechanisms/door.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/core/health.h"
#include "game/enemies/props/state_bd_hit.h"
#include "game/levels/mechanisms/mechanism_parts.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {

const Register<Door, DoorRock, BashDoorRepeater> types;

void Door::Describe(Type<Door>& type) {
    using T = Door;
    type.Fields<&T::door, &T::closedTransform, &T::openedTransform, &T::openSpeed, &T::closeSpeed, &T::shakeStrength,
                &T::toRotate, &T::rotationSpeed, &T::dustFXParticleSystem, &T::onDoorOpened, &T::onDoorClosed>()
        .Property<&T::IsMoving>("moving")
        .Operations<&T::Open, &T::Close>();
}

// A move may already have been started before this runs, so the dust follows the glide instead of
// simply being stopped.
void Door::OnStart() { SetEmitting(dustFXParticleSystem, glide.moving); }

void Door::StartMove(bool open) {
    if (!IsComplete()) return;
    PlayOwnSound(Self());
    // Set before the glide starts, because StartPoint and EndPoint choose their ends by it.
    opening = open;
    glide.Start(StartPoint(), EndPoint());
    SetEmitting(dustFXParticleSystem, true);
}

void Door::OnFrame() {
    if (!glide.moving || !IsComplete()) return;
    const bool arrived = glide.Step(*door, StartPoint(), EndPoint(), opening ? openSpeed : closeSpeed);
    if (toRotate) toRotate->Turn({0, (opening ? rotationSpeed : -rotationSpeed) * Clock::Delta(), 0});
    CameraFollow::ShakeMain(shakeStrength);
    if (arrived) EndMove();
}

void Door::EndMove() {
    // The dust stops before the events are raised, so that a listener which starts another move
    // from here gets it back.
    SetEmitting(dustFXParticleSystem, false);
    if (toRotate) {
        SetEnabledOn<NavObstacle>(toRotate, !opening);
        SetEnabledOn<BoxCollider>(toRotate, !opening);
        if (opening) onDoorOpened();
    }
    onDoorClosed();
}

void BashDoorRepeater::Describe(Type<BashDoorRepeater>& type) {
    using T = BashDoorRepeater;
    type.Fields<&T::doorTemplates, &T::fakeDoor, &T::distanceY, &T::currentDoorIndex>().Operations<&T::OnDoorOpen>();
}

void BashDoorRepeater::OnCreate() {
    if (fakeDoor) fakeDoor->Destroy();
    for (const TemplateId& source : doorTemplates) {
        const std::size_t index = doorInstances.size();
        // Props are found by their paths, so doors of one template need names of their own.
        const Ref<Object> made = Instantiate(source, {.position = Position() + Forward() * (distanceY * float(index)),
                                                      .rotation = Rotation(),
                                                      .parent = Self(),
                                                      .name = fmt::format("{} {}", source.Name(), index + 1)});
        if (index > 0) SetEnabledOn<State_BD_Hit>(made, false);
        doorInstances.push_back(made);
    }
    if (!doorInstances.empty()) ExposeCurrentDoor();
}

void BashDoorRepeater::OnDoorOpen() {
    // With three doors the last index is 2, and the death of that door leaves it there, since 2 +
    // 1 >= 3.
    if (currentDoorIndex + 1 >= std::ssize(doorInstances)) return;
    ++currentDoorIndex;
    ExposeCurrentDoor();
}

void BashDoorRepeater::ExposeCurrentDoor() {
    const Ref<Object> front = doorInstances[currentDoorIndex];
    SetEnabledOn<State_BD_Hit>(front, true);
    const Ref<Health> health = front ? front->Get<Health>() : nullptr;
    // Only an exposed door is listened to, so one death moves the row on by one.
    if (health) health->onDeath.Add(this, &BashDoorRepeater::OnDoorOpen);
}

}  // namespace Tavrisk
