/*
 * Checks when a source counts as playing and what becomes of its voices. The clip lasts one
 * second, 0.98 s of tone and 0.02 s of release, so the waits below can be read as fractions of it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        Define("sounds", R"({"second": {"tones": [{"pitch": [440], "length": 0.98, "release": 0.02}]}})");
        source = Spawn(R"({"AudioSource": {"clip": "second"}})")->Get<AudioSource>();
    }

    Ref<AudioSource> source;
};

// At pitch 2 the second takes half as long, so the sound is on at 0.45 s and over at 0.55 s.
TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitchWhateverTheTimeScale) {
    Clock::SetScale(0);
    source->pitch = 2;
    source->Play();
    Wait(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

// The pause of 3 s is longer than the whole clip, so a voice that ran on would have ended. Play
// resumes a paused source but restarts one that is already playing.
TEST_F(AudioSourceTest, PausedIsNotPlayingAndResumesInPlace) {
    source->Play();
    Wait(0.5f);
    source->Pause();
    Wait(3);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
    source->Play();
    EXPECT_EQ(source->Time(), 0) << "playing again restarts";
}

TEST_F(AudioSourceTest, DestructionEndsALoopButLetsAOneShotRingOut) {
    source->loop = true;
    source->Play();
    Wait(2.5f);
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(7);
    source->PlayOneShot("second", 3);
    source->Self().Destroy();
    Step();
    // This refers to the system's own list, so the check at the end sees the one-shot leave it.
    const std::vector<Voice>& voices = PerEngine<AudioSystem>().voices;
    ASSERT_EQ(voices.size(), 1u);
    // The volume of 7 counts as 1, so the product is the one-shot's own 3 and not 21.
    EXPECT_EQ(voices[0].volume * voices[0].scale, 3);
    Wait(1.1f);
    EXPECT_TRUE(voices.empty());
}

}  // namespace
}  // namespace Tavrisk
