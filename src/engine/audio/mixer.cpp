/*
 * Mixes voices sample by sample into one stream. `SetChannels` matches its list by id with the
 * voices already playing and updates, adds or fades them; `Render` sums them and limits the total.
 * Position and gain carry over between blocks.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Tavrisk {
namespace {

constexpr float GAIN_SLEW = 1 / (0.01f * SAMPLE_RATE);         // silence to full volume in 10 ms
constexpr float LIMITER_RECOVERY = 1 / (0.25f * SAMPLE_RATE);  // per sample
constexpr float CEILING = 0.98f;

}  // namespace

bool Mixer::Playing::IsOver() const {
    const bool playedOut = position >= static_cast<double>(channel.samples->size());
    return playedOut || (gain == 0 && channel.gain == 0 && !listed);
}

void Mixer::Playing::AddTo(std::span<float> out) {
    const Samples& samples = *channel.samples;
    const auto length = static_cast<double>(samples.size());
    const float target = channel.paused ? 0 : channel.gain;
    for (float& sum : out) {
        // A paused voice still advances while it fades, then holds its position.
        if (position >= length || (channel.paused && gain == 0)) return;
        gain = gain < target ? std::min(gain + GAIN_SLEW, target) : std::max(gain - GAIN_SLEW, target);
        const auto index = static_cast<size_t>(position);
        // Blends neighbours: position 2.25 takes three quarters of sample 2 and a quarter of
        // sample 3. The last sample blends into the first when looping, otherwise into silence.
        const float next = index + 1 < samples.size() ? samples[index + 1] : channel.loop ? samples.front() : 0;
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        sum += gain * (samples[index] + (next - samples[index]) * fraction);
        position += channel.step;
        // Keeps the overshoot, so in 100 samples 101.5 becomes 1.5.
        if (channel.loop && position >= length) position = std::fmod(position, length);
    }
}

void Mixer::SetChannels(const std::vector<Channel>& channels) {
    for (Playing& voice : playing) voice.listed = false;
    for (const Channel& channel : channels) {
        const auto found =
            std::ranges::find(playing, channel.id, [](const Playing& voice) { return voice.channel.id; });
        if (found == playing.end()) {
            playing.push_back({.channel = channel, .gain = channel.paused ? 0 : channel.gain});
        } else {
            // Only the target changes; the current gain and position stay, so `AddTo` slides to
            // the new volume.
            found->channel = channel;
            found->listed = true;
        }
    }
    for (Playing& voice : playing) {
        if (!voice.listed && !voice.channel.ended) voice.channel.gain = 0;
    }
    // A listed voice stays though it has played out, or it would be taken for a new one.
    std::erase_if(playing, [](const Playing& voice) { return !voice.listed && voice.IsOver(); });
}

void Mixer::Render(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    for (Playing& voice : playing) voice.AddTo(out);
    Limit(out);
}

void Mixer::Limit(std::span<float> out) {
    for (float& sample : out) {
        limiterGain = std::min(limiterGain + LIMITER_RECOVERY, 1.0f);
        // A sample of 1.4 at full gain lowers the gain to 0.7 at once and leaves at 0.98. Recovery
        // comes before this check, so it cannot lift a sample over the ceiling.
        if (std::abs(sample) * limiterGain > CEILING) limiterGain = CEILING / std::abs(sample);
        sample *= limiterGain;
    }
}

}  // namespace Tavrisk
