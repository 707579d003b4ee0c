/*
 * Turns a few points into a smooth curve that can be travelled by distance. `Samples` cuts each
 * cubic segment into short steps and notes the distance covered so far; `SampleAt` searches that
 * list and blends two neighbours. The public methods then carry the result from the object's space
 * into the world.
 */
#include "engine/scene/bezier_path.h"

namespace Tavrisk {
namespace {

const Register<BezierPath> types;
constexpr int kSamplesPerSegment = 24;

}  // namespace

void BezierPath::Describe(Type<BezierPath>& type) { type.Fields<&BezierPath::points, &BezierPath::closed>(); }

const std::vector<BezierPath::Sample>& BezierPath::Samples() const {
    if (points == sampledPoints && !samples.empty()) return samples;
    sampledPoints = points;
    samples.clear();
    const int count = static_cast<int>(points.size());
    // Indices may run past either end: with 4 points, -1 is point 3 when closed, but point 0 when
    // open.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    for (int segment = 0; count > 1 && segment < (closed ? count : count - 1); ++segment) {
        // The handles point along the line between each end's neighbours.
        const Vec3 a = at(segment);
        const Vec3 d = at(segment + 1);
        const Vec3 b = a + (d - at(segment - 1)) / 6.0f;
        const Vec3 c = d - (at(segment + 2) - a) / 6.0f;
        // Later segments skip their first step, which is the end of the one before. Three points
        // on an open path give 25 + 24 = 49 samples.
        for (int i = segment == 0 ? 0 : 1; i <= kSamplesPerSegment; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerSegment;
            const Vec3 from = Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
            const Vec3 to = Lerp(Lerp(b, c, t), Lerp(c, d, t), t);
            const Vec3 point = Lerp(from, to, t);
            const float distance =
                samples.empty() ? 0 : samples.back().distance + Distance(samples.back().point, point);
            samples.push_back({distance, point, Normalized(to - from)});
        }
    }
    // Fewer than two points make no segment; one sample at distance 0 lets callers use `back()`
    // regardless.
    if (samples.empty()) samples.push_back({0, points.empty() ? kZero : points.front(), kForward});
    return samples;
}

float BezierPath::Length() const { return Samples().back().distance; }

BezierPath::Sample BezierPath::SampleAt(float distance, bool loop) const {
    distance = loop ? Wrap(distance, Length()) : Clamp(distance, 0, Length());
    // The first sample strictly beyond `distance`, so samples at equal distances are passed over
    // and the gap that divides is above zero. None lies beyond the end, which is answered by the
    // last sample.
    const auto to = std::ranges::upper_bound(Samples(), distance, {}, &Sample::distance);
    if (to == Samples().end()) return Samples().back();
    const Sample& from = *(to - 1);
    const float t = Progress(distance - from.distance, to->distance - from.distance);
    return {distance, Lerp(from.point, to->point, t), Lerp(from.tangent, to->tangent, t)};
}

Vec3 BezierPath::PointAt(float distance, bool loop) const { return Self().ToWorld(SampleAt(distance, loop).point); }

Quat BezierPath::RotationAt(float distance, bool loop) const {
    return Rotation() * LookAlong(SampleAt(distance, loop).tangent);
}

}  // namespace Tavrisk
