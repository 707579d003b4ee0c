/*
 * Runs layers of particles from a list of emissions instead of simulating each particle. While a
 * system is alive, Advance moves its own clock each late frame, EmitBetween works out which bursts
 * and single particles fell due, and Emit records their time, place and seed. AddSprites then
 * describes each particle by its age and a hashed seed. `lastDeath` is the latest moment a
 * recorded particle can live to, so a system is alive while it plays or its clock is short of
 * that.
 */
#include "engine/render/particles.h"

#include "engine/render/emitter.h"
#include "engine/render/mesh/noise.h"
#include "engine/render/sprite_batch.h"

namespace Tavrisk {
namespace {

const Register<ParticleSystem> types;

constexpr float kShortestLoop = 0.05F;

/// Visits the particle systems of an object and of all below it, until one answers true.
template <class Visit>
bool AnyBelow(const Object& object, Visit visit) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        auto* system = dynamic_cast<ParticleSystem*>(component.get());
        if (system && visit(*system)) return true;
    }
    return std::ranges::any_of(object.ChildSpan(), [&](const Object* child) { return AnyBelow(*child, visit); });
}

template <class Visit>
void ForEachBelow(const Object& object, Visit visit) {
    AnyBelow(object, [&](ParticleSystem& system) {
        visit(system);
        return false;
    });
}

}  // namespace

void ParticleSystem::Play() {
    ForEachBelow(Self(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachBelow(Self(), [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear() {
    ForEachBelow(Self(), [](ParticleSystem& system) {
        system.emissions.clear();
        // Without this, IsOwnAlive would hold until the removed particles' time had run out.
        system.lastDeath = system.clock;
    });
}

bool ParticleSystem::IsAlive() const {
    return IsOwnAlive() || AnyBelow(Self(), [](const ParticleSystem& system) { return system.IsOwnAlive(); });
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const Emission& emission : emissions) {
        for (int i = 0; i < emission.count; ++i) {
            if (clock - emission.time < LifeOf((*emitters)[emission.emitter], HashPair(emission.seed, i))) ++count;
        }
    }
    return count;
}

float ParticleSystem::UniformScale() const {
    const Vec3 scale = glm::abs(Self().Scale());
    return std::max({scale.x, scale.y, scale.z});
}

Bounds ParticleSystem::WorldBounds() const {
    if (emissions.empty()) return {};
    float reach = 0;
    for (const Emitter& emitter : *emitters) reach = std::max(reach, emitter.Reach());
    Bounds bounds = Bounds::Around(Position(), Vec3(reach * UniformScale()));
    // Particles that are not local stay where they were emitted, so the place of the first
    // recorded emission counts too.
    bounds.Include(Bounds::Around(emissions.front().pose.position, Vec3(reach * emissions.front().scale)));
    return bounds;
}

void ParticleSystem::AddSprites(SpriteBatch& batch) const {
    if (emissions.empty()) return;
    batch.UseStampSheet();
    const Pose here{Position() + DrawOffset(), Rotation()};
    const float scale = UniformScale();
    // Layers are the outer loop so that sprites are added in the order of `emitters`, whatever the
    // order of emission.
    for (int layer = 0; layer < std::ssize(*emitters); ++layer) {
        const Emitter& emitter = (*emitters)[layer];
        for (const Emission& emission : emissions) {
            if (emission.emitter != layer) continue;
            Particle particle{.age = clock - emission.time,
                              .source = emitter.local ? here : emission.pose,
                              .scale = emitter.local ? scale : emission.scale,
                              .tint = material.color};
            for (int i = 0; i < emission.count; ++i) {
                particle.seed = HashPair(emission.seed, i);
                // Runs from 0 to just below 1 within the emission: 0, 0.25, 0.5 and 0.75 for a
                // count of 4.
                particle.order = static_cast<float>(i) / static_cast<float>(emission.count);
                AddParticle(batch, emitter, particle);
            }
        }
    }
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using T = ParticleSystem;
    type.Base<Renderer>()
        .Fields<&T::emitters, &T::duration, &T::loop, &T::autoPlay, &T::prewarm, &T::unscaledTime,
                &T::destroyWhenDone>()
        .Property<&T::IsPlaying>("isPlaying")
        .Property<&T::ParticleCount>("particleCount")
        .Operations<&T::Play, &T::Stop, &T::Clear>();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    emissions.clear();
    lastDeath = clock;
}

void ParticleSystem::Begin() {
    if (playing || !Self().IsActive()) return;
    // With nothing left the clock returns to 0, which also lets prewarm act again. With particles
    // still in the air it must run on, as their ages are measured by it.
    if (!IsOwnAlive()) {
        emissions.clear();
        clock = lastDeath = 0;
    }
    playing = hasPlayed = true;
    startedAt = clock;
}

void ParticleSystem::OnLateFrame() {
    if (!IsOwnAlive()) {
        if (destroyWhenDone && hasPlayed && !IsAlive()) Self().Destroy();
        return;
    }
    // Emission waits for the end of the frame, by when whoever started it has also put it in its place.
    if (prewarm && loop && playing && clock == 0 && emitters) {
        // Each turn adds only what is missing up to that emitter's longest life: lives of 1, 3 and
        // 2 seconds advance the clock by 1, 2 and 0.
        for (const Emitter& emitter : *emitters) Advance(std::max(0.0F, emitter.life.high - clock));
    }
    Advance(unscaledTime ? Clock::RealDelta() : Clock::Delta());
}

void ParticleSystem::Advance(float seconds) {
    const float from = clock - startedAt;
    clock += seconds;
    const float to = clock - startedAt;
    float lastDelay = 0;
    for (int i = 0; playing && emitters && i < std::ssize(*emitters); ++i) {
        const float delay = (*emitters)[i].delay;
        lastDelay = std::max(lastDelay, delay);
        // With a delay of 0.5, a frame from 0.4 to 0.6 covers 0 to 0.1 of the emitter's own time.
        if (to > delay) EmitBetween(i, std::max(0.0F, from - delay), to - delay);
    }
    if (!loop && to > duration + lastDelay) playing = false;
    // Only the front is tested, so a short-lived emission may wait behind a longer one.
    // ParticleCount therefore checks each life itself.
    while (!emissions.empty() && clock - emissions.front().time >= (*emitters)[emissions.front().emitter].life.high) {
        emissions.pop_front();
    }
}

/// `from` and `to` count from the emitter's own start; what falls due at `from` is included.
void ParticleSystem::EmitBetween(int index, float from, float to) {
    const Emitter& emitter = (*emitters)[index];
    const auto emitEvery = [&](float period, float until, int count) {
        // At a rate of 4 the period is 0.25: from 0.375 until 1 gives turns 2 and 3, at 0.5 and
        // 0.75. The one due at 1 is left to the next frame, which starts there.
        for (float turn = std::ceil(from / period); turn < until / period; ++turn) {
            Emit(index, count, startedAt + emitter.delay + turn * period);
        }
    };
    // A duration of 0 would make the period 0 and break the division by it. Without looping,
    // `until` is at most one cycle, so only turn 0 passes and there is a single burst.
    const float cycle = std::max(duration, kShortestLoop);
    if (emitter.burst > 0) emitEvery(cycle, loop ? to : std::min(to, cycle), emitter.burst);
    if (emitter.rate > 0) emitEvery(1 / emitter.rate, loop ? to : std::min(to, duration), 1);
}

void ParticleSystem::Emit(int emitter, int count, float time) {
    // Begin does not reset `emitted`, so a replay hashes new numbers instead of repeating the last
    // run's.
    const std::uint32_t seed = HashPair(static_cast<std::uint32_t>(Self().Serial()), ++emitted);
    emissions.push_back({time, seed, emitter, count, Self().WorldPose(), UniformScale()});
    lastDeath = std::max(lastDeath, time + (*emitters)[emitter].life.high);
}

}  // namespace Tavrisk
