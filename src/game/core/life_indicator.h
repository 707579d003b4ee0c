#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Draws a part of a flat ring with the line renderer beside it.
class Radial : public Component {
public:
    float radius = 1;
    int numSegments = 128;
    /// -1 for all.
    int visibleSegments = -1;
    /// -1 for 100.
    float visibleSegmentsPercentage = -1;

    void DoRenderer();

    static void Describe(Type<Radial>& type);

private:
    void OnStart() override { DoRenderer(); }
};

/// The ring around an actor that shows what is left of its life or armour.
class LifeIndicator : public Component {
public:
    Ref<Radial> radial;

    void SetPercentage(float percentage);

    // For the life components that own rings. An unset template or an absent ring is skipped.
    static Ref<LifeIndicator> Create(const TemplateId& ring, Object& actor);
    static void ShowShare(Ref<LifeIndicator> ring, double points, double max);
    static void Destroy(Ref<LifeIndicator>& ring);

    static void Describe(Type<LifeIndicator>& type);

private:
    void OnFrame() override;
};

}  // namespace Tavrisk
