#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Clearing;
class Ground;

/// One band of scenery that follows the free edges of the ground at a distance.
struct SceneryRow {
    /// From the edge to the middle of each piece, and between pieces.
    float offset = 1;
    float spacing = 2;
    /// A piece stays at least this far from all ground and clearings.
    float room = 0.9f;
    float chance = 1;
    /// How far a piece strays sideways, and the range of its height above the ground beside it.
    float stray = 0;
    Vec2 height{0, 0};
    Vec2 scale{1, 1};
    /// It floats on the sea instead.
    bool afloat = false;
    /// It is turned to face away from the ground, not at random.
    bool aligned = false;
    /// What every piece stands on, then the choice of what stands there; "" is nothing.
    std::string base;
    std::vector<std::string> low;
    /// Chosen only where they cannot come between the camera and any ground.
    std::vector<std::string> tall;

    static void Describe(Type<SceneryRow>& type);
};

/// Dresses the scene's ground with a world's scenery, the same way every time, so that a room is only its floor plan.
class Landscape : public Component {
public:
    std::vector<SceneryRow> rows;
    /// Small models strewn over the ground, and how many to a square metre.
    std::vector<std::string> litter;
    float litterDensity = 0.12f;
    float seaLevel = -3;

    static void Describe(Type<Landscape>& type);

private:
    void OnBuild(Reader& reader) override;
    void OnStart() override;

    void SeparateOverlaps();
    void Line(const Ground& ground, const SceneryRow& row, std::vector<Vec3>& taken);
    void Strew(const Ground& ground);
    bool IsFree(Vec3 point, float room) const;
    bool WouldHideGround(Vec3 point) const;
    const std::string& Pick(const std::vector<std::string>& models);
    void Place(const std::string& model, Vec3 position, float yaw, float scale);
    void BuildPatches();

    std::vector<Ref<Ground>> grounds;
    std::vector<Ref<Clearing>> clearings;
    /// The placed shapes, by the square of the map that they stand in.
    std::map<std::pair<int, int>, Value::List> patches;
    RandomSource random;
};

}  // namespace Tavrisk
