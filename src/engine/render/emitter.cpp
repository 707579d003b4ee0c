/*
 * Works out a particle from nothing but its emitter, seed, age and source at the moment of
 * drawing, and keeps no state between frames. AddParticle seeds the dice, lets Flight draw a start
 * and a velocity, places the particle along that path, turns its picture with Axes and hands it to
 * the sprite batch. A particle keeps its path from frame to frame because the same seed is drawn
 * from in the same order. Adding or moving a draw therefore changes the look of every later one.
 */
#include "engine/render/emitter.h"

#include "engine/render/mesh/noise.h"
#include "engine/render/sprite_batch.h"

namespace Tavrisk {
namespace {

constexpr int kMostInBurst = 500;
constexpr float kHighestRate = 1000;
constexpr float kLongestLife = 60;
/// Radians a second.
constexpr float kWobbleRate = 2.2F;

float Draw(Dice& dice, Spread spread) { return dice.Between(spread.low, spread.high); }

/// Evenly spaced keys, joined by straight lines.
template <class T>
T OverLife(const std::vector<T>& keys, float share, T fallback) {
    // Keys 0, 1, 0 at share 0.75 give place 1.5, halfway from the second key to the third: 0.5.
    // The share must lie in 0 to 1; at 1 the std::min keeps the second index inside the list.
    if (keys.empty()) return fallback;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

/// The path of one particle.
class Flight {
public:
    // Keeps references, so the emitter and the particle must outlive it. `even` and `ring` each
    // skip a draw, which shifts all the draws that follow.
    Flight(const Emitter& emitter, const Particle& particle, Dice& dice) : emitter(emitter), particle(particle) {
        const float around = 2 * kPi * (emitter.even ? particle.order : dice.Unit());
        // The cosine of the angle between heading and `direction`. Drawing the cosine evenly, not
        // the angle, spreads headings evenly over the sphere's cap: a spread of 60 gives 0.5 to 1,
        // and 180 gives the whole sphere. A ring stays at right angles to `direction`.
        const float rise = emitter.ring ? 0 : glm::mix(1.0F, std::cos(glm::radians(emitter.spread)), dice.Unit());
        // Rounding can push the difference just below zero, where the root would be NaN.
        const float width = std::sqrt(std::max(0.0F, 1 - rise * rise));
        const Vec3 heading =
            RotationBetween(kUp, emitter.direction) * Vec3(std::sin(around) * width, rise, std::cos(around) * width);
        // The braces fix the order of the three draws; as arguments in parentheses they could run
        // in any order. `area` is the full size of the box, hence the half.
        start = heading * emitter.radius + Vec3{dice.Signed(), dice.Signed(), dice.Signed()} * emitter.area / 2.0F;
        velocity = heading * Draw(dice, emitter.speed);
        phase = dice.Unit() * 2 * kPi;
    }

    Vec3 At(float age) const {
        // Seconds' worth of the first velocity covered so far, while drag slows it exponentially.
        // With drag 2 it is 0.43 after one second and never passes 1 / drag = 0.5.
        const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
        Vec3 local = start + velocity * coasted;
        // Turns before `at` is added, so the particle circles the emitter's own place and not the
        // origin of its source.
        if (emitter.orbit != 0) local = AroundAxis(kUp, emitter.orbit * age) * local;
        const float swing = phase + age * kWobbleRate;
        const Vec3 wobble = Vec3(std::sin(swing), 0, std::cos(swing * 0.7F)) * emitter.wobble;
        const Vec3 blown = emitter.drift * age - kUp * (emitter.gravity * age * age / 2) + wobble;
        // Drift, gravity and wobble are added after the source's rotation, so they keep to the
        // world's directions however the source is turned. The scale applies to the whole offset.
        return particle.source.position + (particle.source.rotation * (emitter.at + local) + blown) * particle.scale;
    }

private:
    const Emitter& emitter;
    const Particle& particle;
    Vec3 start;
    Vec3 velocity;
    float phase;
};

/// The directions of a picture's right and top edges, before it is spun.
std::pair<Vec3, Vec3> Axes(const Emitter& emitter, const Particle& particle, const Flight& flight,
                           const ViewAxes& view) {
    const Quat turn = particle.source.rotation;
    if (emitter.facing == Facing::Object) return {turn * kRight, turn * kUp};
    if (emitter.facing == Facing::Upright) return {view.right, kUp};
    if (emitter.facing == Facing::Ground) {
        // Lies level, with the top edge towards the source's forward.
        const Quat level = LookAlong(Flat(turn * kForward));
        return {level * kRight, level * kForward};
    }
    // Takes the velocity from two points one frame apart, so that drag, orbit and wobble count
    // too. The top edge follows the motion as the viewer sees it. A particle that stands still or
    // flies along the line of sight gives no side, and falls back to the view's axes.
    if (emitter.facing == Facing::Motion) {
        const Vec3 place = flight.At(particle.age);
        const Vec3 motion = (flight.At(particle.age + Engine::kFrameTime) - place) / Engine::kFrameTime;
        const Vec3 sight = view.SightTo(place);
        const Vec3 side = Normalized(glm::cross(motion, sight));
        if (side != kZero) return {side, glm::cross(sight, side)};
    }
    return {view.right, view.up};
}

}  // namespace

// A single number sets both ends. A pair may come in either order: 5 and 2 become low 2, high 5.
void Spread::ReadFrom(const Value& value, Reader& reader) {
    Vec2 ends(static_cast<float>(value.Number()));
    if (!value.IsNumber()) Read(value, ends, reader);
    *this = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

// Adds up the lengths of the separate offsets, as if all pointed the same way. Drag caps the
// flight as in Flight::At: speed 4, life 3 and drag 2 give 4 * 0.5 = 2 metres, not 12. The scale
// of a particle is not counted in.
float Emitter::Reach() const {
    const float fastest = std::max(std::abs(speed.low), std::abs(speed.high));
    const float flight = fastest * (drag > 0 ? std::min(life.high, 1 / drag) : life.high);
    const float blown = (Length(drift) + std::abs(gravity) * life.high / 2) * life.high;
    const float largest = sizes.empty() ? 1 : std::ranges::max(sizes);
    return Length(at) + Length(area) / 2 + radius + wobble + flight + blown +
           size.high * largest * std::max(1.0F, stretch);
}

void Emitter::Describe(Type<Emitter>& type) {
    using T = Emitter;
    type.Fields<&T::sprite, &T::facing, &T::burst, &T::rate, &T::delay, &T::life, &T::at, &T::area, &T::radius,
                &T::ring, &T::even, &T::direction, &T::spread, &T::speed, &T::drift, &T::gravity, &T::drag, &T::orbit,
                &T::wobble, &T::local, &T::size, &T::stretch, &T::angle, &T::spin, &T::flutter, &T::sizes, &T::alphas,
                &T::colors, &T::tints, &T::additive>();
}

// A life above zero also matters to AddParticle, which divides by it.
void Emitter::OnRead(Reader& reader) const {
    if (burst < 0 || burst > kMostInBurst) reader.Fail(fmt::format("burst: expected 0 to {}", kMostInBurst));
    if (rate < 0 || rate > kHighestRate) reader.Fail(fmt::format("rate: expected 0 to {}", kHighestRate));
    if (life.low <= 0 || life.high > kLongestLife)
        reader.Fail(fmt::format("life: expected above 0, up to {}", kLongestLife));
}

// The inverted seed starts a sequence of its own, so the life can be asked for anywhere without
// disturbing the draws in AddParticle.
float LifeOf(const Emitter& emitter, std::uint32_t seed) {
    Dice dice(~seed);
    return Draw(dice, emitter.life);
}

void AddParticle(SpriteBatch& batch, const Emitter& emitter, const Particle& particle) {
    // Below 0 the particle is not born yet, from 1 on it is dead. The test also keeps the share in
    // the range that OverLife needs.
    const float share = particle.age / LifeOf(emitter, particle.seed);
    if (share < 0 || share >= 1) return;
    Dice dice(particle.seed);
    const Flight flight(emitter, particle, dice);
    float half = Draw(dice, emitter.size) * OverLife(emitter.sizes, share, 1.0F) * particle.scale / 2;
    const float startAngle = Draw(dice, emitter.angle);
    // The signed draw gives each particle its own rate and sense of turning, up to `spin` degrees
    // a second.
    const float angle = glm::radians(startAngle + dice.Signed() * emitter.spin * particle.age);
    // Scales the width by a cosine, as if the picture turned about its upright axis, `flutter`
    // times a second. Negative values show it mirrored.
    const float flip = emitter.flutter > 0 ? std::cos((particle.age * emitter.flutter + dice.Unit()) * 2 * kPi) : 1;

    Color color = particle.tint * OverLife(emitter.colors, share, kWhite);
    // Picked by the seed, so a particle keeps its tint for life.
    if (!emitter.tints.empty()) color = color * emitter.tints[particle.seed % emitter.tints.size()];
    color.a *= OverLife(emitter.alphas, share, 1.0F);

    const ViewAxes& view = batch.View();
    Vec3 centre = flight.At(particle.age);
    if (emitter.facing == Facing::Camera || emitter.facing == Facing::Motion) half *= view.PullForward(centre, half);
    const auto [right, up] = Axes(emitter, particle, flight, view);
    // Half edges from the centre. A growing angle turns clockwise: at 90 degrees the top edge
    // points right and the right edge down.
    const Vec3 across = (right * std::cos(angle) - up * std::sin(angle)) * half * flip;
    const Vec3 along = (up * std::cos(angle) + right * std::sin(angle)) * half * emitter.stretch;
    batch.AddPicture(centre, across, along, StampRegion(emitter.sprite), Premultiplied(color, emitter.additive));
}

}  // namespace Tavrisk
