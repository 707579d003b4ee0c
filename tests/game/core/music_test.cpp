/*
 * Checks how background music carries over from scene to scene, fades, falls silent and resumes.
 * The fixture opens "Calm" and holds on to the audio source of the kept MusicKeeper; the tests
 * then open other scenes or use the switches and watch whether that same source plays on, pauses
 * or is destroyed.
 */
#include "engine/ui/controls.h"
#include "game/core/audio_components.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/music_keeper.h"
#include "services/preferences.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class MusicTest : public EngineTest {
protected:
    MusicTest() {
        // "Calm" and "Quieter" share a clip and differ in volume, while "Wild" has another clip.
        // That decides between playing on and cross-fading.
        Define("scenes", R"({
            "Calm": {"children": {"Music": {"extends": "music", "with": {"clip": "music_home", "volume": 1}}}},
            "Quieter": {"children": {"Music": {"extends": "music", "with": {"clip": "music_home", "volume": 0.3}}}},
            "Wild": {"children": {"Music": {"extends": "music", "with": {"clip": "music_boss", "volume": 1}}}}})");
        Define("templates", R"({"music_with_intro": {"extends": "music_source", "AudioSource": {"loop": false},
            "with": {"clip": "music_boss_intro", "volume": 0.6, "play": true}, "MusicSequencer": {"nextClip": "music_boss"}}})");
        Open("Calm");
        music = MusicKeeper::Statics().instance->audioSource;
        // Two seconds let the first fade finish and move the play position on, so that a restart
        // shows up as a smaller time.
        Wait(2);
    }

    Ref<AudioSource> music;
};

TEST_F(MusicTest, TheSameClipPlaysOnAtTheNewVolumeAndRestartsWhenStopped) {
    Open("Quieter");
    EXPECT_EQ(FindAll<MusicKeeper>().size(), 1u);
    EXPECT_GT(music->Time(), 2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);

    music->Pause();
    // The clip is the same, but a stopped source starts from the beginning instead of going on
    // past 2 s.
    Open("Calm");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->Time(), 0.1f);
}

TEST_F(MusicTest, AnotherClipCrossFadesAndTheOldMusicGoes) {
    Open("Wild");
    const Ref<AudioSource> next = FindWithTag<AudioSource>("MusicManager");
    ASSERT_EQ(next->clip.Name(), "music_boss");
    Wait(0.7f);
    EXPECT_NEAR(next->Volume(), 0.45f, 0.01f);
    EXPECT_NEAR(music->Volume(), 0.55f, 0.01f);
    // After 2.1 s in all the new music is at full volume and the old source has been destroyed.
    Wait(1.4f);
    EXPECT_EQ(next->Volume(), 1);
    EXPECT_FALSE(music);
}

TEST_F(MusicTest, AKeptKeeperEnabledAgainKeepsTheMusicAndFadesInOnce) {
    const Ref<MusicKeeper> keeper = MusicKeeper::Statics().instance;
    keeper->SetEnabled(false);
    keeper->SetEnabled(true);
    keeper->FadeIn();
    Wait(0.3f);
    ASSERT_TRUE(music);
    // The volume rises by 0.5 a second, so 0.3 s gives 0.15. Two fades running at once would have
    // given 0.3.
    EXPECT_FLOAT_EQ(music->Volume(), 0.15f);
}

TEST_F(MusicTest, SoundOffSilencesPausesAndIsSavedAndSoundOnResumes) {
    const Ref<Object> switches = Spawn("sound_switches");
    const Ref<AudioSource> song = Spawn("music_with_intro")->Get<AudioSource>();
    Step();
    const float place = music->Time();
    switches->Find("SoundButton")->Get<Button>()->onClick();
    Wait(1);
    EXPECT_EQ(ListenerVolume(), 0);
    EXPECT_FALSE(music->IsPlaying() || song->IsPlaying());
    EXPECT_FALSE(switches->Find("MusicButton")->IsActive());
    EXPECT_EQ(PerEngine<Preferences>().GetInt("MUSIC_ENABLED", 1), 0);

    switches->Find("SoundButton")->Get<Button>()->onClick();
    Step();
    EXPECT_EQ(ListenerVolume(), 1);
    EXPECT_TRUE(music->IsPlaying() && song->IsPlaying());
    // A second passed in silence, yet the position has hardly moved: the music was paused, not
    // just muted.
    EXPECT_NEAR(music->Time(), place, 0.05f);
}

TEST_F(MusicTest, AnIntroLeadsIntoItsLoopAndAFadeOutStopsItAndRestoresTheVolume) {
    const Ref<AudioSource> song = Spawn("music_with_intro")->Get<AudioSource>();
    Wait(SoundLength(song->clip) + 0.1f);
    EXPECT_EQ(song->clip.Name(), "music_boss");
    // The template turns looping off for the intro, so the sequencer has to turn it on along with
    // the next clip.
    EXPECT_TRUE(song->loop);

    song->Get<AudioFadeOut>()->Fade();
    Wait(1);
    EXPECT_NEAR(song->Volume(), 0.3f, 0.01f);
    Wait(1.1f);
    EXPECT_FALSE(song->IsPlaying());
    // The fade takes 0.6 down to silence in two seconds. The volume is then put back, or the next
    // play would be silent.
    EXPECT_FLOAT_EQ(song->Volume(), 0.6f);
}

}  // namespace
}  // namespace Tavrisk
