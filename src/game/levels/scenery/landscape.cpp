/*
 * Plants scenery around and on the level's grounds when the scene starts. Line walks a ground's
 * outline for each row of plants, and Strew scatters litter over its top. Both reject points too
 * near the clearings and hand the rest to Place, which only records shapes by map square.
 * BuildPatches then turns each square into one static model, so it has to run last.
 */
#include "game/levels/scenery/landscape.h"

#include "engine/content/builder.h"
#include "game/levels/scenery/ground.h"

namespace Tavrisk {
namespace {

const Register<Landscape> types;
/// Scenery is drawn, and culled, in squares this wide.
constexpr float kPatchSize = 12;
/// Floors that overlap are drawn this far apart, or their tops would flicker.
constexpr float kOverlapGap = 0.006f;
/// The camera looks along +z and down, so a tree hides what lies up to this far behind it.
constexpr float kHiddenDepth = 5;

}  // namespace

void SceneryRow::Describe(Type<SceneryRow>& type) {
    using T = SceneryRow;
    type.Fields<&T::offset, &T::spacing, &T::room, &T::chance, &T::stray, &T::height, &T::scale, &T::afloat,
                &T::aligned, &T::base, &T::low, &T::tall>();
}

void Landscape::Describe(Type<Landscape>& type) {
    using T = Landscape;
    type.Fields<&T::rows, &T::litter, &T::litterDensity, &T::seaLevel>();
}

void Landscape::OnBuild(Reader& reader) {
    const auto check = [&](const std::vector<std::string>& models) {
        for (const std::string& model : models) {
            // An empty name is allowed: Place skips it, so a list can contain entries that leave a
            // spot bare.
            if (!model.empty() && !reader.GetContent().Has("models", model)) reader.Fail("unknown model " + model);
        }
    };
    check(litter);
    for (const SceneryRow& row : rows) {
        check({row.base});
        check(row.low);
        check(row.tall);
    }
}

void Landscape::OnStart() {
    // Folds the scene's name into the random source before anything is drawn from it, so the name
    // influences the whole layout.
    for (const char letter : Engine::Current().SceneName()) random = RandomSource(random.Bits() + letter);
    grounds = FindAll<Ground>();
    // Inactive clearings count too, so an area that is hidden at the start is still kept free.
    clearings = FindAll<Clearing>(/*includeInactive=*/true);
    SeparateOverlaps();
    for (const SceneryRow& row : rows) {
        // Shared by the grounds within one row, so plants do not crowd where two outlines meet.
        // Another row starts with an empty list and may stand close by.
        std::vector<Vec3> taken;
        for (const Ref<Ground>& ground : grounds) {
            if (ground->verge) Line(*ground, row, taken);
        }
    }
    for (const Ref<Ground>& ground : grounds) {
        if (ground->litter && !litter.empty()) Strew(*ground);
    }
    BuildPatches();
}

void Landscape::SeparateOverlaps() {
    constexpr int kLevels = 7;
    int index = 0;
    for (const Ref<Ground>& ground : grounds) {
        // Paved floors lie over plain ones.
        const int level = index++ % kLevels + (ground->litter ? kLevels : 0);
        if (ground->look) ground->look->Move(-kUp * kOverlapGap * static_cast<float>(level));
    }
}

void Landscape::Line(const Ground& ground, const SceneryRow& row, std::vector<Vec3>& taken) {
    for (const Pose& spot : ground.Outline(row.offset, row.spacing)) {
        Vec3 point = spot.position + Flat(random.InSphere()) * row.stray;
        const auto crowds = [&](Vec3 other) { return Length(Flat(other - point)) < row.spacing * 0.55f; };
        // The test covers neighbouring floors as well, which leaves the edges between adjoining
        // grounds open.
        if (!IsFree(point, row.room) || std::ranges::any_of(taken, crowds)) continue;
        // Recorded before the chance is rolled, so a spot that stays bare is not filled from a
        // neighbouring ground's outline.
        taken.push_back(point);
        if (random.Unit() >= row.chance) continue;
        const bool inFront = WouldHideGround(point);
        const float lift = random.Range(row.height.x, row.height.y);
        // Where a plant would hide ground, its lift is at most half the row's minimum: with
        // heights from 1 to 2, a roll of 1.5 becomes 0.5. Floating rows ignore the lift.
        point.y = row.afloat ? seaLevel : point.y + (inFront ? std::min(lift, row.height.x / 2) : lift);
        const float scale = random.Range(row.scale.x, row.scale.y);
        const float outward = ToEuler(spot.rotation).y;
        Place(row.base, point, outward + random.Range(-12.0f, 12.0f), scale);
        // The lists are weighted by length: three low models and one tall one make a quarter of
        // the plants tall. None is tall where it would hide ground.
        const bool tall = !inFront && random.Range(0, int(row.low.size() + row.tall.size())) < std::ssize(row.tall);
        Place(Pick(tall ? row.tall : row.low), point, row.aligned ? outward : random.Range(-50.0f, 50.0f), scale);
    }
}

void Landscape::Strew(const Ground& ground) {
    // Counts attempts, not pieces: 6 by 4 at a density of 0.5 makes 12, and a rejected point is
    // not retried.
    for (int left = static_cast<int>(ground.size.x * ground.size.y * litterDensity); left > 0; --left) {
        const Vec3 point = ground.SurfaceAt(ground.size * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)});
        const auto covers = [&](const Ref<Clearing>& area) {
            const Ref<Ground> other = area.As<Ground>();
            // Littered grounds are exempt, since otherwise a ground, being a clearing itself,
            // would reject all its own litter.
            return !(other && other->litter) && area->DistanceTo(point) < 0.4f;
        };
        // Points come from the full rectangle, so this also removes the corners around a disc,
        // besides keeping litter 0.3 inside the edge.
        if (ground.DistanceTo(point) > -0.3f || std::ranges::any_of(clearings, covers)) continue;
        Place(Pick(litter), point - kUp * 0.06f, random.Range(0.0f, 360.0f), random.Range(0.8f, 1.3f));
    }
}

bool Landscape::IsFree(Vec3 point, float room) const {
    return std::ranges::all_of(clearings, [&](const Ref<Clearing>& area) { return area->DistanceTo(point) >= room; });
}

bool Landscape::WouldHideGround(Vec3 point) const {
    // Probes 2.5 and 5 ahead of the point, and a clearing within 0.8 of either probe counts as
    // hidden.
    return !IsFree(point + kForward * (kHiddenDepth / 2), 0.8f) || !IsFree(point + kForward * kHiddenDepth, 0.8f);
}

const std::string& Landscape::Pick(const std::vector<std::string>& models) {
    // Static because Pick returns a reference, which must stay valid after the call.
    static const std::string nothing;
    return models.empty() ? nothing : models[random.Range(0, static_cast<int>(models.size()))];
}

void Landscape::Place(const std::string& model, Vec3 position, float yaw, float scale) {
    if (model.empty()) return;
    // Floor keeps the squares equally wide across zero: -1 falls in square -1 and 5 in square 0,
    // whereas a plain cast would put both in 0.
    const auto square = [](float metres) { return static_cast<int>(std::floor(metres / kPatchSize)); };
    const auto listed = [](Vec3 v) { return Value::List{v.x, v.y, v.z}; };
    patches[{square(position.x), square(position.z)}].emplace_back(
        Value::Map{{"model", model}, {"at", listed(position)}, {"rot", listed({0, yaw, 0})}, {"scale", scale}});
}

void Landscape::BuildPatches() {
    // Takes the map out of the member, since the shapes are moved from and must not be built
    // again.
    for (auto& [square, shapes] : std::exchange(patches, {})) {
        const Value patch = Value::Map{{"Model", Value::Map{{"static", true}, {"shapes", std::move(shapes)}}}};
        Builder::Release(Builder::Build(patch, "Patch", Self().Path()), {.position = kZero, .parent = Self()});
    }
}

}  // namespace Tavrisk
