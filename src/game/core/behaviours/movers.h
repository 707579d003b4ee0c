#pragma once

#include "engine/scene/scene.h"

// Small behaviours that move or turn their object.
namespace Tavrisk {

class BezierPath;

/// Keeps its object above or below a target.
class FollowXZ : public Component {
public:
    Ref<Object> target;

    static void Describe(Type<FollowXZ>& type);

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

/// Travels along a path, over and over.
class Follower : public Component {
public:
    Ref<BezierPath> path;
    float speed = 5;
    float distanceTravelled = 0;

    static void Describe(Type<Follower>& type);

private:
    void OnFrame() override;
};

/// Circles a target, facing it.
class OrbitAroundTarget : public Component {
public:
    Ref<Object> target;
    /// In degrees per second.
    float speed = 20;

    static void Describe(Type<OrbitAroundTarget>& type);

private:
    void OnFrame() override;
};

/// Faces a camera.
class LookAtCamera : public Component {
public:
    /// The main camera when unset.
    Ref<Object> lookAtCamera;
    bool lookOnlyOnAwake = false;

    static void Describe(Type<LookAtCamera>& type);

private:
    void OnStart() override { Face(); }
    void OnFrame() override;
    void Face();
};

/// Makes its object a child of the main camera.
class AutoAttachToCamera : public Component {
public:
    bool useOffset = false;
    Vec3 offset = kZero;

    static void Describe(Type<AutoAttachToCamera>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
