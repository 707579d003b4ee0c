#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"

namespace Tavrisk {
namespace {

void FollowSource(Voice& voice) {
    if (!voice.source) return;
    voice.volume = voice.source->Volume();
    voice.pitch = std::max(voice.source->pitch, 0.0f);
    voice.loop = voice.source->loop && !voice.oneShot;
    voice.position = voice.source->Position();
}

}  // namespace

void AudioSystem::Start(const SoundId& sound, Ref<AudioSource> source, bool oneShot, float scale) {
    // Reading the length here reports a wrong name at the caller, not in the middle of a later frame.
    if (SoundLength(sound) == 0) return;
    voices.push_back({.id = ++lastId, .sound = sound, .source = source, .oneShot = oneShot, .scale = scale});
    FollowSource(voices.back());
    started(sound.Name());
}

void AudioSystem::OnStage(Stage stage) {
    if (stage != Stage::Present) return;
    // A voice goes a frame after its time is up, so that the device sees even the shortest one.
    std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
    for (Voice& voice : voices) {
        FollowSource(voice);
        if (!voice.paused) voice.time += voice.pitch * Clock::RealDelta();
        if (voice.loop) voice.time = std::fmod(voice.time, voice.sound->length);
    }
}

bool Voice::HasEnded() const { return time >= sound->length; }

}  // namespace Tavrisk
