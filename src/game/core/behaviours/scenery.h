#pragma once

#include "engine/render/renderer.h"

// Small behaviours that change what shows of a scene.
namespace Tavrisk {

/// Keeps active only those of its children that are near the point that the camera looks at.
class AutoActivator : public Component {
public:
    float maxDistance = 20;

    static void Describe(Type<AutoActivator>& type);

private:
    void OnStart() override { StartRoutine<&AutoActivator::Watch>(); }
    Routine Watch();
    void ActivateNearChildren();
};

/// Keeps an occluder see-through for as long as it is told so every frame, then removes itself.
class AutoTransparent : public Component {
public:
    void BeTransparent();

private:
    static constexpr float kSeeThroughAlpha = 0.3f;

    void OnFrame() override;

    float m_Transparency = kSeeThroughAlpha;
    std::optional<Material> previous;
};

/// Freezes the animator beside it on one frame of a state.
class FrameSetter : public Component {
public:
    std::string animationName;
    float normalizedTime = 0;

    void SetFrame(const std::string& name);

    static void Describe(Type<FrameSetter>& type);

private:
    void OnStart() override;
};

/// Stretches the line beside it to a target, repeating its texture once per metre.
class LineRenderControl : public Component {
public:
    Ref<Object> target;
    /// The line's own material when unset.
    std::optional<Material> mat;

    static void Describe(Type<LineRenderControl>& type);

private:
    void OnFrame() override;
};

/// Hides a list of objects on request, typically from a clip event.
class MeshDisabler : public Component {
public:
    std::vector<Ref<Object>> meshesToHide;

    void DisableMesh();

    static void Describe(Type<MeshDisabler>& type);
};

/// Markers without behaviour, which scenes may carry.
class CheckForStandardAssets : public Component {};
class NewBehaviour : public Component {};

}  // namespace Tavrisk
