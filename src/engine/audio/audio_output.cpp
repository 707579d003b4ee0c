/*
 * Plays the engine's voices through an SDL audio device. Each `Update` turns the voices of
 * `AudioSystem` into mixer channels, with samples from a cache that synthesises them on other
 * threads, and hands them over under the device lock; SDL calls `Fill` on its own thread to render
 * from the same mixer. A voice whose samples are not ready is left out and tried again at the next
 * update.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"

namespace Tavrisk {
namespace {

constexpr int BUFFER_SAMPLES = 1024;
constexpr float MASTER_GAIN = 0.8f;         // headroom for a busy fight
constexpr float LONG_SOUND_SECONDS = 8;     // longer ones are not kept
constexpr float FULL_VOLUME_SHARE = 0.45f;  // of a sound's range
/// Most effects are synthesised within this; a richer one starts a frame late instead of holding up the picture.
constexpr auto LONGEST_WAIT = std::chrono::milliseconds(2);

using SharedSamples = std::shared_ptr<const Samples>;

/// The samples of the sounds in use, synthesised when first needed.
class SampleCache {
public:
    /// Null while the sound is still being synthesised.
    SharedSamples Find(const Sound& sound) {
        auto [entry, isNew] = entries.try_emplace(&sound);
        if (isNew) {
            // The lambda copies the sound, so the worker does not read the caller's. Without
            // `std::launch::async` the task could be deferred; `IsBusy` would take it for ready,
            // and `get` would then synthesise it on this thread.
            entry->second =
                std::async(std::launch::async, [sound] { return std::make_shared<const Samples>(Synthesise(sound)); });
            if (!IsLong(sound)) entry->second.wait_for(LONGEST_WAIT);
        }
        return IsBusy(entry->second) ? nullptr : entry->second.get();
    }

    void DropUnusedMusic(const std::vector<Voice>& voices) {
        std::erase_if(entries, [&voices](const auto& entry) {
            const auto plays = [&entry](const Voice& voice) { return &*voice.sound == entry.first; };
            // A busy entry has to stay: destroying the last future of a `std::async` task blocks
            // until the task is done. Samples that the mixer still fades out live on through its
            // own shared pointer.
            return IsLong(*entry.first) && !IsBusy(entry.second) && std::ranges::none_of(voices, plays);
        });
    }

private:
    static bool IsLong(const Sound& sound) { return sound.length > LONG_SOUND_SECONDS; }
    static bool IsBusy(const std::shared_future<SharedSamples>& samples) {
        return samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    std::map<const Sound*, std::shared_future<SharedSamples>> entries;
};

/// Taken from the voice's id, not from the engine's random source, so that sound cannot change the game.
float Detune(const Voice& voice) {
    constexpr double GOLDEN_RATIO = 1.6180339887;
    // The fraction of id times the ratio, stretched to -1..1, scatters neighbouring ids yet stays
    // the same for one voice at every update. Id 1 gives 0.618, so a spread of 0.236; with `vary`
    // at 1 semitone the speed is about 1.014.
    const auto spread = static_cast<float>(2 * std::fmod(static_cast<double>(voice.id) * GOLDEN_RATIO, 1.0) - 1);
    return std::exp2(spread * voice.sound->vary / 12);
}

float DistanceGain(const Voice& voice, const Ref<Object>& camera) {
    const float range = voice.sound->range;
    if (range <= 0 || !voice.position || !camera) return 1;
    const float share = glm::distance(*voice.position, camera->Position()) / range;
    // With a range of 20 the gain is 1 up to a distance of 9, 0.5 at 14.5 and 0 from 20 on.
    return std::clamp((1 - share) / (1 - FULL_VOLUME_SHARE), 0.0f, 1.0f);
}

void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

struct AudioOutput::Parts {
    Mixer mixer;
    SampleCache cache;
    SDL_AudioDeviceID device = 0;
};

AudioOutput::AudioOutput() : parts(std::make_unique<Parts>()) {
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BUFFER_SAMPLES,
                               .callback = Fill,
                               .userdata = &parts->mixer};
    // Allowing no format changes makes SDL convert where needed, so `Fill` can count on mono
    // floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) parts->device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (parts->device == 0) LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
    // SDL opens a device paused; this starts the callback.
    SetSuspended(false);
}

AudioOutput::~AudioOutput() {
    // Closing ends the callback, which uses the mixer inside `parts`; the members are destroyed
    // only after this body.
    if (parts->device != 0) SDL_CloseAudioDevice(parts->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Update(Engine& engine) {
    if (parts->device == 0) return;
    const AudioSystem& audio = engine.Shared<AudioSystem>();
    const Ref<Object> camera = FindWithTag("MainCamera");
    std::vector<Mixer::Channel> channels;
    for (const Voice& voice : audio.voices) {
        SharedSamples samples = parts->cache.Find(*voice.sound);
        if (!samples) continue;
        const float volume = std::max(voice.volume * voice.scale, 0.0f) * DistanceGain(voice, camera);
        channels.push_back({.id = voice.id,
                            .samples = std::move(samples),
                            .gain = MASTER_GAIN * audio.listenerVolume * volume,
                            .step = voice.pitch * voice.sound->speed * Detune(voice),
                            .loop = voice.loop,
                            .paused = voice.paused,
                            .ended = voice.HasEnded()});
    }
    parts->cache.DropUnusedMusic(audio.voices);

    // The channels are complete by now, so a wait in the cache cannot hold up the audio thread.
    SDL_LockAudioDevice(parts->device);
    parts->mixer.SetChannels(channels);
    SDL_UnlockAudioDevice(parts->device);
}

void AudioOutput::SetSuspended(bool suspended) {
    if (parts->device != 0) SDL_PauseAudioDevice(parts->device, suspended ? 1 : 0);
}

}  // namespace Tavrisk
