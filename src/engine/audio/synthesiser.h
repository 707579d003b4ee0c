#pragma once

#include <vector>

namespace Tavrisk {

struct Sound;

constexpr int SAMPLE_RATE = 44100;

/// Mono samples at SAMPLE_RATE, within -1..1.
using Samples = std::vector<float>;

/// How many seconds of samples `sound` makes; cheap, since nothing is synthesised.
float LengthOf(const Sound& sound);

/// Turns a recipe into samples, the same ones every time. Safe on any thread.
Samples Synthesise(const Sound& sound);

}  // namespace Tavrisk
