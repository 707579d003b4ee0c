/*
 * Runs the audio output on SDL's own drivers, chosen through the environment: one that writes to a
 * file and one that does not exist. The variables must be set before the output is constructed,
 * since SDL reads them when it starts its audio.
 */
#include "engine/audio/audio_output.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using AudioOutputTest = EngineTest;

// Reads the file as raw floats from its start. A missing file, or a last sample only partly
// written, ends the loop and does not count as sound.
bool HoldsSound(const std::string& recording) {
    std::ifstream file(recording, std::ios::binary);
    for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        if (std::abs(sample) > 0.1f) return true;
    }
    return false;
}

TEST_F(AudioOutputTest, MusicSynthesisedInTheBackgroundReachesTheDevice) {
    const TempDir folder;
    const std::string recording = folder.Path() + "/out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    AudioOutput output;
    PlaySound("music_result");
    // The sleep gives real time to the synthesis and the device, which run beside the test and do
    // not follow its clock.
    const auto reached = [&] {
        output.Update(*engine);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        return HoldsSound(recording);
    };
    EXPECT_TRUE(WaitUntil(reached));
}

// SDL has no driver called "none", so no device opens. The source must still count as playing,
// because its time does not come from the device.
TEST_F(AudioOutputTest, WithoutADeviceSoundsStillPlayOnTheClock) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    AudioOutput output;
    const Ref<AudioSource> source = CreateObject("Speaker")->Add<AudioSource>();
    source->PlayClip("explosion");
    Step();
    output.Update(*engine);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace Tavrisk
