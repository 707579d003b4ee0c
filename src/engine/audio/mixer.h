#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/synthesiser.h"

namespace Tavrisk {

/// Sums voices into one stream, with their pitch and without clicks or clipping. It is not thread-safe.
class Mixer {
public:
    /// What one voice should sound like now.
    struct Channel {
        std::uint64_t id = 0;
        std::shared_ptr<const Samples> samples;
        float gain = 1;
        float step = 1;  ///< samples of the sound for each sample of output
        bool loop = false;
        bool paused = false;
        /// Its time is up on the engine's clock: let it play out, since the device lags a little behind.
        bool ended = false;
    };

    /// New channels start from their beginning; those no longer listed fade out in a few milliseconds.
    void SetChannels(const std::vector<Channel>& channels);
    void Render(std::span<float> out);

private:
    struct Playing {
        Channel channel;
        double position = 0;
        float gain = 0;
        bool listed = true;

        bool IsOver() const;
        void AddTo(std::span<float> out);
    };

    void Limit(std::span<float> out);

    std::vector<Playing> playing;
    float limiterGain = 1;
};

}  // namespace Tavrisk
