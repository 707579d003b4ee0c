/*
 * Feeds the mixer hand-made samples and compares what it renders with values worked out by hand.
 * Channels are given as a complete list each time, and their ids tell the mixer which voices it
 * already knows.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavrisk {
namespace {

Samples Render(Mixer& mixer, size_t count) {
    Samples out(count);
    mixer.Render(out);
    return out;
}

// At step 0.5 the mixer reads positions 0, 0.5, 1, 1.5 and 2. Position 1.5 lies between the last
// sample and the silence after it, hence 0.25. The id has then finished, so listing it again gives
// only zeros.
TEST(MixerTest, ResamplesForPitchAndDoesNotReplayAFinishedVoice) {
    Mixer mixer;
    const Mixer::Channel ramp{.id = 1, .samples = std::make_shared<Samples>(Samples{0, 0.5f}), .step = 0.5f};
    mixer.SetChannels({ramp});
    EXPECT_EQ(Render(mixer, 5), (Samples{0, 0.25f, 0.5f, 0.25f, 0}));
    mixer.SetChannels({ramp});
    EXPECT_EQ(Render(mixer, 3), Samples(3));
}

// The two loops add up to 1.8, which must be held to 1 without becoming quieter than one of them
// alone. Leaving them out of the list must not cut them off: the first sample is still loud, and
// the thousandth is exactly zero.
TEST(MixerTest, LoudLoopsDoNotClipAndFadeOutWhenStopped) {
    Mixer mixer;
    const auto loud = std::make_shared<Samples>(10, 0.9f);
    mixer.SetChannels({{.id = 1, .samples = loud, .loop = true}, {.id = 2, .samples = loud, .loop = true}});
    const Samples both = Render(mixer, 100);
    EXPECT_LE(std::ranges::max(both), 1);
    EXPECT_GT(std::ranges::min(both), 0.9f);

    mixer.SetChannels({});
    const Samples tail = Render(mixer, 1000);
    EXPECT_GT(tail.front(), 0.9f);
    EXPECT_EQ(tail.back(), 0);
}

}  // namespace
}  // namespace Tavrisk
