/*
 * Turns a sound's recipe into finished mono samples. Loose tones and the notes of the tracks are
 * added into one growing buffer, which then gets its echo, has a loop's overhang folded back, is
 * cut to length and is scaled to its peak. LengthOf works out the timing from notes and tones
 * alone, so a change to how long something rings has to be made there as well.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/score.h"
#include "engine/audio/sound.h"
#include "engine/audio/tone_renderer.h"

namespace Tavrisk {
namespace {

constexpr float STRONGEST_ECHO = 0.7f;
constexpr float INAUDIBLE_ECHO = 0.01f;

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)); }

float EchoLevel(const Sound& sound) { return std::min(sound.echo, STRONGEST_ECHO); }

// Counts the echoes until the level raised to that count drops to INAUDIBLE_ECHO. At a level of
// 0.5 the quotient is 6.64, so 7 echoes, or 0.77 s when they are 0.11 s apart. The cap in
// EchoLevel keeps the logarithm below 0.
float EchoTail(const Sound& sound) {
    if (sound.echo <= 0 || sound.echoTime <= 0) return 0;
    return sound.echoTime * std::ceil(std::log(INAUDIBLE_ECHO) / std::log(EchoLevel(sound)));
}

void MixInto(Samples& out, const Samples& part, size_t offset, float gain) {
    out.resize(std::max(out.size(), offset + part.size()));
    for (size_t index = 0; index < part.size(); ++index) out[offset + index] += part[index] * gain;
}

void RenderTrack(const Sound& sound, const NoteTrack& track, Samples& out) {
    if (!track.instrument) return;
    // A piece strikes the same few notes hundreds of times: render each once.
    std::map<std::pair<float, float>, Samples> rendered;
    for (const Note& note : ReadNotes(sound, track)) {
        // Loudness is not part of the key because it is applied only in the mix, so loud and soft
        // strikes share one rendering.
        auto [entry, isNew] = rendered.try_emplace({note.frequency, note.length});
        if (isNew) {
            for (const Tone& tone : track.instrument->tones)
                RenderTone(tone, note.frequency, note.length, entry->second);
        }
        MixInto(out, entry->second, SampleCount(note.start), note.loudness * track.volume);
    }
}

void AddEcho(const Sound& sound, Samples& samples) {
    constexpr float BRIGHTNESS = 0.4f;  // each echo is duller than the last
    if (EchoTail(sound) == 0) return;
    samples.resize(samples.size() + SampleCount(EchoTail(sound)));
    const size_t delay = SampleCount(sound.echoTime);
    float echo = 0;
    for (size_t index = delay; index < samples.size(); ++index) {
        // From twice the delay onwards this reads samples that already carry an echo, which is
        // what makes the echoes repeat and fade.
        echo += (samples[index - delay] - echo) * BRIGHTNESS;
        samples[index] += echo * EchoLevel(sound);
    }
}

// Needs a `length` above 0. With a length of 100, sample 250 lands on 50.
void FoldOverhang(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale to, and the gain would divide by zero.
    if (loudest == 0) return;
    const float gain = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& sample : samples) sample *= gain;
}

float TrackEnd(const Sound& sound, const NoteTrack& track) {
    float end = 0;
    if (!track.instrument) return end;
    for (const Note& note : ReadNotes(sound, track)) {
        for (const Tone& tone : track.instrument->tones) end = std::max(end, note.start + ToneEnd(tone, note.length));
    }
    return end;
}

}  // namespace

float LengthOf(const Sound& sound) {
    float length = ScoreLength(sound);
    // A loop's length leaves out the echo and the ringing of its tracks, since Synthesise folds
    // both into the beginning.
    if (sound.seamless) {
        // Each tone's release overlaps the attack of the next round.
        for (const Tone& tone : sound.tones) length = std::max(length, ToneEnd(tone, 0) - tone.release);
        return length;
    }
    for (const Tone& tone : sound.tones) length = std::max(length, ToneEnd(tone, 0));
    for (const NoteTrack& track : sound.tracks) length = std::max(length, TrackEnd(sound, track));
    return length + EchoTail(sound);
}

Samples Synthesise(const Sound& sound) {
    const size_t length = SampleCount(LengthOf(sound));
    if (length == 0) return {};
    Samples samples;
    // A note frequency of 1 leaves the pitch curve in Hz, and a note length of 0 leaves the tone
    // its own length.
    for (const Tone& tone : sound.tones) RenderTone(tone, 1, 0, samples);
    for (const NoteTrack& track : sound.tracks) RenderTrack(sound, track, samples);
    AddEcho(sound, samples);
    if (sound.seamless) FoldOverhang(samples, length);
    samples.resize(length);
    // Comes after the folding, which adds samples together and can raise the peak.
    Normalise(samples, sound.peak);
    return samples;
}

}  // namespace Tavrisk
