#pragma once

#include "engine/audio/synthesiser.h"

namespace Tavrisk {

struct Tone;

/// Seconds from the start of a note of `noteLength` until the last repeat of `tone` has died away.
float ToneEnd(const Tone& tone, float noteLength);

/// Adds `tone`, played for a note of this frequency and length, to `out`, which grows as needed.
void RenderTone(const Tone& tone, float noteFrequency, float noteLength, Samples& out);

}  // namespace Tavrisk
