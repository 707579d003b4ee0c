/*
 * Renders one tone, with its repeats, into a sample buffer. For each strike, an oscillator feeds
 * an optional filter, then the envelope, the distortion and the volume, and the result is added to
 * what the buffer already holds. Pitch, cutoff and envelope are worked out once per control block,
 * and the level slides between blocks. The oscillator and filter carry their state from sample to
 * sample, so every strike gets fresh ones. ToneEnd shares its timing helpers with the rendering,
 * so both agree on when a tone stops.
 */
#include "engine/audio/tone_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/sound.h"

namespace Tavrisk {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float SAMPLE_TIME = 1.0f / SAMPLE_RATE;
constexpr float HIGHEST_FREQUENCY = 0.45f * SAMPLE_RATE;
constexpr float SHORTEST_RAMP = 0.001f;  // anything quicker clicks
constexpr size_t CONTROL_BLOCK = 16;     // samples between two looks at the curves

float Semitones(float count) { return std::exp2(count / 12); }

/// Pitches and cutoffs glide by ratio, as the ear hears them.
float CurveAt(const std::vector<float>& curve, float fraction) {
    // Keeps the ratio below from dividing by zero, and also lifts points of 0 or less.
    constexpr float LOWEST = 0.001f;
    if (curve.empty()) return 1;
    // The curve {200, 800} at fraction 0.5 gives place 0.5 and 200 * 4^0.5 = 400, not the 500 of a
    // straight line. Past fraction 1 the last point holds.
    const float place = std::min(fraction, 1.0f) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<size_t>(place);
    const float from = std::max(curve[index], LOWEST);
    const float to = std::max(curve[std::min(index + 1, curve.size() - 1)], LOWEST);
    return from * std::pow(to / from, place - static_cast<float>(index));
}

float HeldLength(const Tone& tone, float noteLength) {
    return std::max(tone.length > 0 ? tone.length : noteLength, SHORTEST_RAMP);
}

float ReleaseLength(const Tone& tone) { return std::max(tone.release, SHORTEST_RAMP); }

// `length` is the held part, and the release follows it. The fade is squared, so halfway through
// the release the level is down to a quarter.
float EnvelopeAt(const Tone& tone, float time, float length) {
    float level = std::min(time / std::max(tone.attack, SHORTEST_RAMP), 1.0f);
    if (tone.decay > 0 && time > tone.attack) {
        // After `decay` seconds about 37% of the distance between full level and `sustain` is
        // left.
        level *= std::lerp(tone.sustain, 1.0f, std::exp((tone.attack - time) / tone.decay));
    }
    const float left = std::clamp(1 - (time - length) / ReleaseLength(tone), 0.0f, 1.0f);
    return level * left * left;
}

/// Produces a waveform one sample at a time.
class Oscillator {
public:
    Oscillator(const Tone& tone, uint32_t seed) : tone(tone), random(seed) {}

    /// `step` is the fraction of a cycle per sample; `ring` the present depth of the modulation.
    float Next(float step, float ring) {
        phase += step;
        const bool newCycle = phase >= 1;
        // One subtraction is enough, because the caller caps the frequency and so `step` stays at
        // 0.45 or below.
        if (newCycle) phase -= 1;
        // With a pitch, a random value is held for a whole cycle, which gives the noise a colour;
        // without one, every sample is new.
        if (tone.wave == Waveform::Noise) return Noise(newCycle || tone.pitch.empty());
        if (ring == 0) return Shape(phase, step);
        ringPhase = Wrap(ringPhase + step * tone.ringRatio);
        return Shape(Wrap(phase + ring * std::sin(TURN * ringPhase) / TURN), step);
    }

private:
    static float Wrap(float value) { return value - std::floor(value); }

    /// Rounds off the jump of a saw, which would otherwise alias into a harsh whistle.
    static float Saw(float at, float step) {
        const float ramp = 2 * at - 1;
        // Both sides of the jump are bent to meet at 0: at the very start of a cycle the ramp is
        // -1 and the correction adds 1. A `step` of 0 enters neither branch, so nothing is divided
        // by it.
        if (at < step) return ramp + (at / step - 1) * (at / step - 1);
        if (at > 1 - step) return ramp - ((at - 1) / step + 1) * ((at - 1) / step + 1);
        return ramp;
    }

    float Shape(float at, float step) const {
        switch (tone.wave) {
            case Waveform::Triangle: return 4 * std::abs(at - 0.5f) - 1;
            // The difference of two shifted saws is flat between their jumps and inherits their
            // rounding. Half a cycle apart they give -1 and 1.
            case Waveform::Square: return Saw(at, step) - Saw(Wrap(at + 0.5f), step);
            // A quarter cycle apart they give 1.5 for a quarter of the cycle and -0.5 for the
            // rest, hence the division.
            case Waveform::Pulse: return (Saw(at, step) - Saw(Wrap(at + 0.25f), step)) / 1.5f;
            case Waveform::Saw: return Saw(at, step);
            default: return std::sin(TURN * at);
        }
    }

    float Noise(bool renew) {
        if (!renew) return noise;
        random = random * 1664525u + 1013904223u;
        noise = static_cast<float>(static_cast<int32_t>(random)) / static_cast<float>(INT32_MAX);
        return noise;
    }

    // Held by reference, so the tone must outlive the oscillator.
    const Tone& tone;
    uint32_t random;
    float phase = 0;
    float ringPhase = 0;
    float noise = 0;
};

/// A two-pole state-variable filter that stays stable while its cutoff sweeps.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : kind(kind), damping(1 / std::max(resonance, 0.1f)) {}

    void SetCutoff(float frequency) {
        // The tangent shoots up towards half the sample rate, so the cutoff is capped short of it.
        gain = std::tan(TURN / 2 * std::min(frequency, HIGHEST_FREQUENCY) * SAMPLE_TIME);
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Next(float input) {
        const float band = scale * (bandState + gain * (input - lowState));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (kind == FilterKind::Low) return low;
        // Scaling the band output by the damping keeps its peak at the same level whatever the
        // resonance.
        return kind == FilterKind::Band ? band * damping : input - damping * band - low;
    }

private:
    FilterKind kind;
    float damping;
    float gain = 0;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

void RenderStrike(const Tone& tone, float frequency, float length, size_t offset, Samples& out) {
    const auto count = static_cast<size_t>((length + ReleaseLength(tone)) * SAMPLE_RATE);
    out.resize(std::max(out.size(), offset + count));
    // The seed depends only on position and size, so a recipe gives the same noise each time while
    // its repeats differ from one another.
    Oscillator oscillator(tone, static_cast<uint32_t>(offset + count) * 2654435761u);
    Filter filter(tone.filter, tone.resonance);
    float level = 0;

    for (size_t block = 0; block < count; block += CONTROL_BLOCK) {
        // The time at the end of the block: `level` travels there in a straight line, starting
        // from 0, so that block edges do not click.
        const float time = static_cast<float>(block + CONTROL_BLOCK) * SAMPLE_TIME;
        const float wobble = std::sin(TURN * tone.rate * time);
        const float pitch = frequency * CurveAt(tone.pitch, time / length) * Semitones(tone.vibrato * wobble);
        const float step = std::min(pitch, HIGHEST_FREQUENCY) * SAMPLE_TIME;
        // Tremolo only ever lowers the level: at a depth of 0.5 it swings between half and full.
        const float target = EnvelopeAt(tone, time, length) * (1 - tone.tremolo * (1 - wobble) / 2);
        const float slope = (target - level) / CONTROL_BLOCK;
        if (!tone.cutoff.empty()) filter.SetCutoff(CurveAt(tone.cutoff, time / length));

        for (size_t index = block; index < std::min(block + CONTROL_BLOCK, count); ++index) {
            level += slope;
            float sample = oscillator.Next(step, tone.ring * level);
            if (!tone.cutoff.empty()) sample = filter.Next(sample);
            sample *= level;
            // Comes after the envelope, so a tone distorts less as it fades, and before the
            // volume, which therefore does not change the distortion.
            if (tone.drive > 0) sample = std::tanh(sample * (1 + tone.drive));
            out[offset + index] += sample * tone.volume;
        }
    }
}

float StrikeStart(const Tone& tone, int strike) {
    // A negative start is moved to 0, as it is later converted to an unsigned offset.
    return std::max(tone.start + static_cast<float>(strike) * tone.every, 0.0f);
}

}  // namespace

float ToneEnd(const Tone& tone, float noteLength) {
    return StrikeStart(tone, tone.repeat - 1) + HeldLength(tone, noteLength) + ReleaseLength(tone);
}

void RenderTone(const Tone& tone, float noteFrequency, float noteLength, Samples& out) {
    for (int strike = 0; strike < tone.repeat; ++strike) {
        // With a climb of 12, three strikes sound at 1, 2 and 4 times the note.
        const float frequency = noteFrequency * Semitones(tone.climb * static_cast<float>(strike));
        const auto offset = static_cast<size_t>(StrikeStart(tone, strike) * SAMPLE_RATE);
        RenderStrike(tone, frequency, HeldLength(tone, noteLength), offset, out);
    }
}

}  // namespace Tavrisk
