#pragma once

#include "game/levels/mechanisms/glide.h"

namespace Tavrisk {

class ParticleSystem;

/// Slides a leaf between two places when the level's wiring says so, shaking the camera meanwhile.
class Door : public Component {
public:
    /// The part that moves.
    Ref<Object> door;
    Ref<Object> closedTransform;
    Ref<Object> openedTransform;
    float openSpeed = 1;
    float closeSpeed = 1;
    float shakeStrength = 0.5f;
    /// A cog that spins during a move. Its obstacle and box collider bar the way while the door is closed.
    Ref<Object> toRotate;
    /// In degrees per second.
    float rotationSpeed = 0;
    Ref<ParticleSystem> dustFXParticleSystem;
    /// Raised only by a door that has `toRotate`.
    SceneEvent onDoorOpened;
    /// Raised after every move, also after an opening: doors without a cog have no other signal.
    SceneEvent onDoorClosed;

    // Both run the whole way, wherever the leaf is now.
    void Open() { StartMove(true); }
    void Close() { StartMove(false); }
    bool IsMoving() const { return glide.moving; }

    static void Describe(Type<Door>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    bool IsComplete() const { return door && closedTransform && openedTransform; }
    Vec3 StartPoint() const { return (opening ? closedTransform : openedTransform)->Position(); }
    Vec3 EndPoint() const { return (opening ? openedTransform : closedTransform)->Position(); }
    void StartMove(bool open);
    void EndMove();

    bool opening = false;
    Glide glide;
};

/// A door of rock: the same behaviour, under a name by which wiring can tell it apart.
class DoorRock : public Door {};

/// Builds a row of breakable doors, of which only the foremost can be harmed.
class BashDoorRepeater : public Component {
public:
    /// Front first.
    std::vector<TemplateId> doorTemplates;
    /// A placeholder, removed at creation.
    Ref<Object> fakeDoor;
    /// From one door to the next, along the object's forward.
    float distanceY = 0.4f;
    std::vector<Ref<Object>> doorInstances;
    int currentDoorIndex = 0;

    /// The foremost door has died.
    void OnDoorOpen();

    static void Describe(Type<BashDoorRepeater>& type);

private:
    void OnCreate() override;
    void ExposeCurrentDoor();
};

}  // namespace Tavrisk
