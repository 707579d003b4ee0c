/*
 * Checks the way from written notes to samples: reading a pattern into notes, refusing wrong
 * notation when the sound is loaded, and synthesising. The last test measures each shipped sound,
 * so a new recipe is held to the same limits without a test of its own.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/score.h"
#include "engine/audio/sound.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using SynthesiserTest = EngineTest;

// A single step fills a bar of four beats, which lasts one second at tempo 240, so the note covers
// the whole second that is counted. A cycle crosses zero downwards once, so the crossings in that
// second are the frequency.
TEST_F(SynthesiserTest, ANoteSoundsAtItsPitch) {
    Define("instruments", R"({"plain": {"tones": [{}]}})");
    Define("sounds", R"({"a4": {"tempo": 240, "tracks": [{"instrument": "plain", "steps": 1, "notes": "A4"}]}})");
    const Samples samples = Synthesise(*Asset<Sound>("a4"));
    ASSERT_GE(samples.size(), size_t{SAMPLE_RATE});
    int cycles = 0;
    for (int index = 1; index < SAMPLE_RATE; ++index) cycles += samples[index - 1] > 0 && samples[index] <= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

// Each chord takes one pass of the four steps, a second each at tempo 60. A dash lengthens the
// note before it and a dot is a rest, so the first note lasts 2 and the next starts at 3. The
// numbers pick notes of the chord: 1 and 3 are C and E in C, then A and C in Am, where the A is
// the one below middle C.
TEST_F(SynthesiserTest, APatternRepeatsOverTheChordsAndHoldsItsNotes) {
    const Sound sound{.tempo = 60, .chords = "C Am"};
    const std::vector<Note> notes = ReadNotes(sound, {.notes = "1 - . 3", .octave = 4, .steps = 4});
    ASSERT_EQ(notes.size(), 4u);
    const Note expected[] = {{0, 2, 261.6f}, {3, 1, 329.6f}, {4, 2, 220}, {7, 1, 261.6f}};
    for (size_t index = 0; index < notes.size(); ++index) {
        EXPECT_FLOAT_EQ(notes[index].start, expected[index].start);
        EXPECT_FLOAT_EQ(notes[index].length, expected[index].length);
        EXPECT_NEAR(notes[index].frequency, expected[index].frequency, 0.1f);
    }
}

// No chords are given here, so the number 1 has nothing to refer to. The exception comes from
// loading the sound, before anything is synthesised.
TEST_F(SynthesiserTest, WrongNotationIsAContentError) {
    int count = 0;
    for (const char* notes : {"H4", "C", "C4 D4 | E4", "1", ""}) {
        const std::string name = fmt::format("wrong{}", ++count);
        Define("sounds",
               fmt::format(R"({{"{}": {{"tracks": [{{"instrument": "bell", "notes": "{}"}}]}}}})", name, notes));
        EXPECT_THROW(*Asset<Sound>(name), ContentError) << notes;
    }
}

TEST_F(SynthesiserTest, EveryShippedSoundIsAudibleUnclippedAndEndsWithoutAClick) {
    const std::vector<std::string> names = content.Names("sounds");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Sound& sound = *Asset<Sound>(name);
        const Samples samples = Synthesise(sound);
        // The length is the playing time at the sound's speed, so one second at speed 2 needs two
        // seconds of samples.
        ASSERT_NEAR(samples.size(), sound.length * sound.speed * SAMPLE_RATE, 2);
        double sum = 0;
        double energy = 0;
        float peak = 0;
        float steepest = 0;
        float previous = samples.front();
        for (const float sample : samples) {
            sum += sample;
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
            // The exchange hands back the sample before and stores this one, so the result is the
            // largest jump between neighbours.
            steepest = std::max(steepest, std::abs(sample - std::exchange(previous, sample)));
        }
        EXPECT_LT(peak, 0.95f);
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.008);
        // A mean away from zero would be a constant offset, which takes up headroom and clicks at
        // the start and end.
        EXPECT_LT(std::abs(sum / samples.size()), 0.02);
        // A seamless sound is repeated end to start, so that join may jump no further than the
        // sound does within itself. Others must end close to silence.
        if (sound.seamless) {
            EXPECT_LE(std::abs(samples.back() - samples.front()), steepest);
        } else {
            EXPECT_LT(std::abs(samples.back()), 0.01f);
        }
    }
}

}  // namespace
}  // namespace Tavrisk
