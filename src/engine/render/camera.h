#pragma once

#include "engine/render/renderer.h"

namespace Tavrisk {

/// A half-line from the camera into the scene.
struct ViewRay {
    Vec3 origin = kZero;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Looks along its object's forward. Everything here works without a screen.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels from the same corner, and
/// the z of both is the depth in front of the camera, negative behind it.
class Camera : public Component {
public:
    /// Vertical, in degrees. On a screen narrower than 16:9 it widens, so that the sides stay in view.
    float fieldOfView = 30;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    float nearClip = 0.5F;
    float farClip = 400;

    /// The live camera tagged "MainCamera", else the first live one; may be absent.
    static Ref<Camera> Main();

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    ViewRay ViewportRay(Vec2 point) const;
    ViewRay ScreenRay(Vec2 point) const;
    /// In front of the camera and inside the viewport, its edges included.
    bool Sees(Vec3 point) const;
    bool Sees(const Bounds& bounds) const;

    /// The screen's width over its height.
    static float Aspect();
    /// Where the picture is taken from: the object's position, smoothed between physics steps.
    Vec3 Eye() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    /// Half the width and height of the view, `depth` metres ahead.
    Vec2 HalfExtent(float depth, float aspect) const;

    static void Describe(Type<Camera>& type);

private:
    friend class RenderWorld;

    void OnEnable() override;
    void OnDisable() override;

    StepSmoother smoother;
};

/// While enabled, drains the colour from the picture of the camera beside it. The interface keeps its colours.
class GrayscaleEffect : public Component {
public:
    /// 0 to 1: it sets in over a moment.
    float Amount() const;

private:
    void OnEnable() override;

    float enabledAt = 0;
};

}  // namespace Tavrisk
