/*
 * Shows an actor's remaining life as an arc of line segments. ShowShare turns points into a
 * percentage, SetPercentage clamps it and has the Radial rebuild its line at once, since the
 * Radial by itself draws only at its start.
 */
#include "game/core/life_indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/lines.h"

namespace Tavrisk {
namespace {

const Register<Radial, LifeIndicator> types;

constexpr float kFull = 100;

}  // namespace

void Radial::Describe(Type<Radial>& type) {
    using T = Radial;
    type.Fields<&T::radius, &T::numSegments, &T::visibleSegments, &T::visibleSegmentsPercentage>()
        .Operations<&T::DoRenderer>();
}

void Radial::DoRenderer() {
    // The -1 marks are replaced for good at the first draw, so a later change of numSegments
    // leaves visibleSegments as it is.
    if (visibleSegments == -1) visibleSegments = numSegments;
    if (visibleSegmentsPercentage == -1) visibleSegmentsPercentage = kFull;
    const Ref<LineRenderer> line = Get<LineRenderer>();
    if (!line || numSegments <= 0) return;
    // Kept on purpose: the share comes from numbers that peers send, and past 100 it would only draw more of the
    // same ring, up to any number of vertices.
    const float share = std::min(visibleSegmentsPercentage, kFull) * static_cast<float>(visibleSegments) / kFull;
    const int segments = std::max(0, static_cast<int>(share));
    line->localSpace = true;
    line->points.clear();
    // The end is inclusive because n segments need n + 1 points: of 128 segments, 50 percent gives
    // 64 segments, 65 points and a half circle.
    for (int i = 0; i <= segments; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / static_cast<float>(numSegments);
        line->points.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
}

void LifeIndicator::Describe(Type<LifeIndicator>& type) {
    type.Fields<&LifeIndicator::radial>().Operations<&LifeIndicator::SetPercentage>();
}

void LifeIndicator::SetPercentage(float percentage) {
    if (!radial) return;
    radial->visibleSegmentsPercentage = Clamp(percentage, 0, kFull);
    radial->DoRenderer();
}

// As a child of the actor the ring would turn with it, so its direction is set anew each frame.
void LifeIndicator::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main()) Self().SetForward(Flat(camera->Position() - Position()));
}

Ref<LifeIndicator> LifeIndicator::Create(const TemplateId& ring, Object& actor) {
    constexpr float kHeight = 0.1f;
    const Ref<Object> made = Instantiate(
        ring, {.position = actor.Position() + kHeight * kUp, .rotation = actor.Rotation(), .parent = actor});
    return made ? made->Get<LifeIndicator>() : nullptr;
}

// A maximum of 0 is skipped before the division; 3 of 4 points give 75 percent.
void LifeIndicator::ShowShare(Ref<LifeIndicator> ring, double points, double max) {
    if (ring && max > 0) ring->SetPercentage(static_cast<float>(points * 100 / max));
}

// Clears the owner's own reference, so a second call does nothing.
void LifeIndicator::Destroy(Ref<LifeIndicator>& ring) {
    if (ring) ring->Self().Destroy();
    ring = nullptr;
}

}  // namespace Tavrisk
