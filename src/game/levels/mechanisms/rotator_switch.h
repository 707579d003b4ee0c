#pragma once

#include "engine/audio/audio_source.h"
#include "game/levels/mechanisms/handled_mechanism.h"

namespace Tavrisk {

/// A capstan that the fighter mounts and turns a step with each upward swipe.
class RotatorSwitch : public HandledMechanism {
public:
    /// It turns from a world yaw of 0, anticlockwise seen from above.
    Ref<Object> rotatingObject;
    /// Degrees for each swipe, and in all.
    float speed = 30;
    float maxAngle = 270;
    SoundId audioComplete;
    /// The fighter has mounted it.
    SceneEvent onReached;
    SceneEvent onComplete;
    SceneEvent onExit;

    bool rotating = false;
    bool completed = false;
    /// The turn asked for so far.
    float targetAngleY = 0;

    void OnIndicatorClicked() override;
    void Rotate();
    /// The fighter has let go.
    void OnExit();

    static void Describe(Type<RotatorSwitch>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<PuzzleState> WorkingState() const override;
    bool IsWorkable() const override { return !completed; }
    void Link(PuzzleState& state) override;
    void OnGrabbed(Object& fighter) override;

    void Complete();

    Vec3 currentAngle = kZero;
};

}  // namespace Tavrisk
