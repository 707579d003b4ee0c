#pragma once

#include <vector>

namespace Tavrisk {

struct NoteTrack;
struct Sound;

/// One note of a track, in seconds and Hz. A drum hit has the frequency 1, so its instrument gives pitches in Hz.
struct Note {
    float start = 0;
    float length = 0;
    float frequency = 1;
    float loudness = 1;
};

/// The notes of one track of `sound`. Throws std::invalid_argument, saying why, when the notation is wrong.
std::vector<Note> ReadNotes(const Sound& sound, const NoteTrack& track);

/// Seconds from the first bar to the end of the last one, without what rings on.
float ScoreLength(const Sound& sound);

}  // namespace Tavrisk
