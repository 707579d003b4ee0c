#include "engine/audio/sound.h"

#include "engine/audio/score.h"
#include "engine/audio/synthesiser.h"
#include "engine/audio/tone_renderer.h"
#include "engine/content/content.h"

namespace Tavrisk {
namespace {

constexpr float LONGEST_SOUND = 300;  // seconds; a slip in a recipe must not eat the memory
constexpr int LARGEST_COUNT = 500;    // of bars, steps to a bar, or repeats, for the same reason

const RegisterAsset<Sound> sounds("sounds");
const RegisterAsset<Instrument> instruments("instruments");

void CheckCounts(std::initializer_list<int> counts, const Reader& reader) {
    if (std::max(counts) > LARGEST_COUNT) {
        reader.Fail(fmt::format("bars, steps and repeats go up to {}", LARGEST_COUNT));
    }
}

/// A long tone hides from the check of the whole length when it is only the overhang of a loop.
void CheckTones(const std::vector<Tone>& tones, const Reader& reader) {
    for (const Tone& tone : tones) {
        CheckCounts({tone.repeat}, reader);
        if (ToneEnd(tone, 0) > LONGEST_SOUND) reader.Fail(fmt::format("a tone lasts at most {} s", LONGEST_SOUND));
    }
}

}  // namespace

void Tone::Describe(Type<Tone>& type) {
    using T = Tone;
    type.Fields<&T::wave, &T::pitch, &T::volume, &T::start, &T::length>()
        .Fields<&T::attack, &T::decay, &T::sustain, &T::release, &T::filter, &T::cutoff, &T::resonance>()
        .Fields<&T::vibrato, &T::tremolo, &T::rate, &T::ring, &T::ringRatio, &T::drive>()
        .Fields<&T::repeat, &T::every, &T::climb>();
}

void Instrument::Describe(Type<Instrument>& type) { type.Fields<&Instrument::tones>(); }

void NoteTrack::Describe(Type<NoteTrack>& type) {
    using T = NoteTrack;
    type.Fields<&T::instrument, &T::notes, &T::volume, &T::octave, &T::steps, &T::from, &T::bars>();
}

void Sound::Describe(Type<Sound>& type) {
    using T = Sound;
    type.Fields<&T::peak, &T::speed, &T::tones, &T::tracks, &T::tempo, &T::chords>()
        .Fields<&T::echo, &T::echoTime, &T::vary, &T::seamless, &T::range>();
}

void Sound::OnRead(Reader& reader) {
    if (speed <= 0) reader.Fail("the speed must be above 0");
    if (echoTime > LONGEST_SOUND) reader.Fail("the echo is too late");
    CheckTones(tones, reader);
    for (size_t index = 0; index < tracks.size(); ++index) {
        CheckCounts({tracks[index].steps, tracks[index].bars, tracks[index].from}, reader);
        try {
            // This also looks the instrument up now: music is synthesised on a thread that has no engine to ask.
            const Asset<Instrument>& instrument = tracks[index].instrument;
            if (!instrument || instrument->tones.empty()) throw std::invalid_argument("it needs an instrument");
            CheckTones(instrument->tones, reader);
            ReadNotes(*this, tracks[index]);
        } catch (const std::invalid_argument& fault) {
            reader.Fail(fmt::format("track {}: {}", index, fault.what()));
        }
    }
    if (tempo > 0) length = LengthOf(*this) / speed;
    if (length <= 0 || length > LONGEST_SOUND) {
        reader.Fail(fmt::format("a sound needs tones or tracks, and lasts at most {} s", LONGEST_SOUND));
    }
}

}  // namespace Tavrisk
