#pragma once

#include "game/levels/mechanisms/glide.h"

// Moves that a level's wiring sets off.
namespace Tavrisk {

/// Glides its object from where it started to a target.
class SimpleGoTo : public Component {
public:
    Ref<Object> targetTransform;
    float moveSpeed = 1;
    /// 0 or less leaves the camera still.
    float shakeStrength = 0.05f;
    bool moveOnCreate = true;
    SceneEvent OnCompleted;

    /// Always from the starting place, wherever the object is now.
    void Move();
    bool IsMoving() const { return glide.moving; }

    static void Describe(Type<SimpleGoTo>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 startPosition = kZero;
    Glide glide;
};

/// Moves its object through a list of points.
class PathFollower : public Component {
public:
    std::vector<Ref<Object>> targets;
    float speed = 0;
    bool loop = false;
    /// Raised once, near the last target of a path that does not loop.
    SceneEvent onCompleted;
    int current = 0;
    bool ended = false;

    static void Describe(Type<PathFollower>& type);

private:
    void OnFrame() override;
    void MoveTo(Vec3 point);
    bool IsOnLastLeg() const { return current + 1 == std::ssize(targets); }
};

/// Closes the link beside it during battles, and takes a fighter who is steered into one end across to the other.
class OffMeshLinkState : public Component {
public:
    /// Both face the way from the start to the end.
    Ref<Object> startTransform;
    Ref<Object> endTransform;

    static void Describe(Type<OffMeshLinkState>& type);

private:
    void OnFrame() override;
};

}  // namespace Tavrisk
