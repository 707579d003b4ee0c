#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace Tavrisk {

/// A ribbon through points: a beam, a rope, a ring on the ground. The material's texture runs along it.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    /// False takes the points as world positions.
    bool localSpace = true;
    float width = 0.1F;
    /// Lies level instead of facing the camera.
    bool flat = false;
    /// The width of a white-hot core, as a share of `width`; above 0 the edges fade too.
    float core = 0;

    /// New points are at the origin.
    void SetPointCount(int count);
    /// Adds points as needed.
    void SetPoint(int index, Vec3 point);

    Bounds WorldBounds() const override;
    void AddSprites(SpriteBatch& batch) const override;

    static void Describe(Type<LineRenderer>& type);

private:
    std::vector<Vec3> WorldPoints() const;
};

/// The fading path of something that moves: what `WeaponTrail` and `Streak` share.
class Trail : public Renderer {
public:
    /// While false it adds nothing, and what is there fades.
    bool emit = true;
    /// Seconds that a piece lasts.
    float lifeTime = 0.2F;

    void Clear() { samples.clear(); }
    Bounds WorldBounds() const override;

    static void Describe(Type<Trail>& type);

protected:
    /// Where the trail's two edges were at one moment.
    struct Sample {
        Vec3 inner;
        Vec3 outer;
        /// 1 when new, 0 when gone.
        float freshness = 1;
        bool startsStroke = false;
    };

    Trail() = default;
    virtual Sample SampleNow() const = 0;
    /// Each unbroken stroke, smoothed, oldest sample first.
    std::vector<std::vector<Sample>> Strokes() const;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    std::deque<Sample> samples;
    bool wasEmitting = false;
};

/// The sheet that a blade sweeps between `base` and `tip`, both in its object's space. It starts switched off.
class WeaponTrail : public Trail {
public:
    WeaponTrail() { emit = false; }

    Vec3 base{0, 0.2F, 0};
    Vec3 tip{0, 1.2F, 0};

    void AddSprites(SpriteBatch& batch) const override;
    static void Describe(Type<WeaponTrail>& type);

private:
    Sample SampleNow() const override;
};

/// A tapering ribbon behind a projectile or a dash.
class Streak : public Trail {
public:
    float width = 0.3F;

    Bounds WorldBounds() const override;
    void AddSprites(SpriteBatch& batch) const override;
    static void Describe(Type<Streak>& type);

private:
    Sample SampleNow() const override;
};

}  // namespace Tavrisk
