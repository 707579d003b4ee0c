#pragma once

#include "engine/scene/scene.h"

// Mouse and keyboard controls for looking at the showcase scenes on a desktop.
namespace Tavrisk {

/// Turns an object while the left mouse button drags.
class CharacterRotate : public Component {
public:
    Ref<Object> objectToRotate;
    float rotationSpeed = 1;

    static bool CheckMouseInput();
    static void Describe(Type<CharacterRotate>& type);

private:
    void OnFrame() override;
};

/// Rolls its object while Q or E is held, and spins it once on Z.
class girar : public Component {
public:
    /// Degrees a frame.
    float velocidad = 2.5f;

    static void Describe(Type<girar>& type);

private:
    void OnFrame() override;
    Routine vuelta();
};

/// Slides its object to the left on A and to the right on D.
class mover : public Component {
private:
    void OnFrame() override;
    Routine Slide(float step);
};

/// Puts a group of characters into or out of their idle animation.
class DemoController : public Component {
public:
    Ref<Object> characters;

    void toggleChange(bool toggle);

    static void Describe(Type<DemoController>& type);
};

/// Moves a camera along z with the wheel, and tilts it while the middle button drags.
class CameraMovement : public Component {
public:
    Ref<Object> mainCamera;

    static void Describe(Type<CameraMovement>& type);

private:
    void OnFrame() override;
};

/// Turns its object with the mouse.
class MouseLookImproved : public Component {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumY = -60;
    float maximumY = 60;
    /// Degrees above the horizon.
    float rotationY = 0;

    /// Lets the next move go on from the object's present pitch.
    void UpdateYRotationWithCurrentValue();

    static void Describe(Type<MouseLookImproved>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Tavrisk
