#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

struct Sound;
/// An effect or a piece of music in content/sounds/.
using SoundId = Asset<Sound>;

/// Plays sounds from its object. What is playing follows the engine's unscaled clock, with or without a sound device.
class AudioSource : public Component {
public:
    SoundId clip;
    bool loop = false;
    bool playOnEnable = false;
    /// Playing speed: 2 is an octave up and half as long.
    float pitch = 1;

    /// "volume" in content; clamped to 0..1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Plays `clip` from its start, or resumes it when paused. Nothing happens without a clip or while disabled.
    void Play();
    /// Makes `sound` the clip and plays it from its start.
    void PlayClip(const SoundId& sound);
    /// Plays `sound` over whatever is playing, at the source's volume times `scale`, which may exceed 1. An unset
    /// sound is skipped. A one-shot rings out even when its object is destroyed.
    void PlayOneShot(const SoundId& sound, float scale = 1);
    void Pause();
    /// Ends the clip and all one-shots.
    void Stop();

    /// The clip or a one-shot is sounding; paused counts as not playing.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;

    static void Describe(Type<AudioSource>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// `PlayOneShot` as clip events and wired calls reach it.
    void PlayOnce(const SoundId& sound) { PlayOneShot(sound); }

    float volume = 1;
};

/// Plays a sound that belongs to no object, so it also carries on through a scene load.
void PlaySound(const SoundId& sound, float volume = 1);

/// Seconds that `sound` lasts at pitch 1; 0 when unset.
float SoundLength(const SoundId& sound);

/// The volume of everything, 0..1.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace Tavrisk
