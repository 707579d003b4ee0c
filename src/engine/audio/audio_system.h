#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Tavrisk {

/// One playing of a sound.
struct Voice {
    std::uint64_t id = 0;
    SoundId sound;
    Ref<AudioSource> source;  ///< absent when the voice plays on by itself
    bool oneShot = true;
    bool paused = false;
    float scale = 1;  ///< on top of the source's volume
    double time = 0;  ///< seconds into the sound

    // Followed from the source for as long as there is one.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Vec3> position;

    bool HasEnded() const;
};

/// Everything that one engine is playing, `PerEngine<AudioSystem>()`.
class AudioSystem : public System {
public:
    void Start(const SoundId& sound, Ref<AudioSource> source, bool oneShot, float scale);
    void OnStage(Stage stage) override;

    std::vector<Voice> voices;
    float listenerVolume = 1;
    /// A sound has begun; gives its name.
    Event<const std::string&> started;

private:
    std::uint64_t lastId = 0;
};

}  // namespace Tavrisk
