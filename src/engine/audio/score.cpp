/*
 * Reads the text notation of a sound's tracks into timed notes. `ReadNotes` splits a track into
 * steps, and `Strike` turns each step into silence, a drum hit, a named note or notes of the
 * current bar's chord; times follow from the tempo and the steps in a bar. Pitches are counted in
 * semitones above the C of octave 0 until `Frequency` converts them. `ScoreLength` shares the step
 * count, so both agree on where a track ends.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"

namespace Tavrisk {
namespace {

constexpr int OCTAVE = 12;
constexpr int CONCERT_A = 4 * OCTAVE + 9;
constexpr float CONCERT_PITCH = 440;
constexpr float BEATS_PER_BAR = 4;
constexpr float SOFT_HIT = 0.5f;
constexpr float CHORD_NOTE_LOUDNESS = 0.55f;

/// A chord's root as a pitch class, and its other notes in semitones above the root.
struct Chord {
    int root = 0;
    int third = 4;
    int fifth = 7;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// Takes a letter with its sharp or flat off the front of `text` and answers its semitones above C.
int TakePitchClass(std::string_view& text) {
    // A letter's index is its semitone, with dots for the black keys: G is at 7. `text` must not
    // be empty, since its front is read unchecked.
    constexpr std::string_view LETTERS = "C.D.EF.G.A.B";
    const size_t letter = text.front() == '.' ? std::string_view::npos : LETTERS.find(text.front());
    if (letter == std::string_view::npos) throw std::invalid_argument("unknown note \"" + std::string(text) + "\"");
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // The result is not wrapped, so it may be -1 or 12. That keeps octaves right: "Cb4" is 48 - 1
    // = 47, the same pitch as "B3".
    return static_cast<int>(letter) + accidental;
}

Chord ReadChord(const std::string& word) {
    std::string_view quality = word;
    const int root = TakePitchClass(quality);
    if (quality.empty()) return {root, 4, 7};
    if (quality == "m") return {root, 3, 7};
    if (quality == "dim") return {root, 3, 6};
    // The fourth takes the place of the third, so chord step "3" plays the fourth here.
    if (quality == "sus") return {root, 5, 7};
    throw std::invalid_argument("unknown chord \"" + word + "\"");
}

int ReadNamedNote(const std::string& word) {
    std::string_view octave = word;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        throw std::invalid_argument("the note \"" + word + "\" needs an octave from 0 to 8");
    }
    return (octave[0] - '0') * OCTAVE + pitchClass;
}

std::vector<int> ReadChordStep(const std::string& word, const Chord& chord, int octave) {
    // Roots from G upwards drop an octave, so that an accompaniment stays in one register.
    constexpr int FIRST_LOW_ROOT = 7;
    // In octave 4 an F chord has its root at 53, but a G chord at 48 + 7 - 12 = 43.
    const int root = octave * OCTAVE + chord.root - (chord.root >= FIRST_LOW_ROOT ? OCTAVE : 0);
    if (word == "c") return {root, root + chord.third, root + chord.fifth};
    // The fifth below the root, a fourth down for a perfect fifth.
    if (word == "0") return {root + chord.fifth - OCTAVE};
    if (word == "1") return {root};
    if (word == "3") return {root + chord.third};
    if (word == "5") return {root + chord.fifth};
    if (word == "8") return {root + OCTAVE};
    if (word == "10") return {root + OCTAVE + chord.third};
    if (word == "12") return {root + OCTAVE + chord.fifth};
    throw std::invalid_argument("unknown chord step \"" + word + "\"");
}

/// The steps of a pattern without its bar lines, each of which must fall at the end of a bar.
std::vector<std::string> ReadSteps(const NoteTrack& track) {
    if (track.steps <= 0) throw std::invalid_argument("a bar needs at least one step");
    std::vector<std::string> steps;
    for (std::string& word : Words(track.notes)) {
        if (word != "|") {
            // Rests and holds count as steps too. With 4 steps in a bar, a bar line after step 8
            // passes and one after step 6 throws.
            steps.push_back(std::move(word));
        } else if (steps.size() % track.steps != 0) {
            throw std::invalid_argument("the bar line after step " + std::to_string(steps.size()) + " is misplaced");
        }
    }
    if (steps.empty()) throw std::invalid_argument("a track needs notes");
    return steps;
}

int StepCount(const NoteTrack& track, size_t patternSteps, size_t chordCount) {
    if (track.bars > 0) return track.bars * track.steps;
    // Without a bar count the track runs to the last chord: 8 chords, from bar 2 with 4 steps,
    // make 24 steps. A track that begins past the chords gets a count of 0 or less, and
    // `ReadNotes` then makes no notes.
    if (chordCount > 0) return (static_cast<int>(chordCount) - track.from) * track.steps;
    return static_cast<int>(patternSteps);
}

float BarSeconds(const Sound& sound) {
    if (sound.tempo <= 0) throw std::invalid_argument("the tempo must be above 0");
    // At tempo 120 a bar lasts 2 seconds.
    return BEATS_PER_BAR * 60 / sound.tempo;
}

// Twelve semitones double the frequency: 57 gives 440 Hz and 69 gives 880 Hz.
float Frequency(int semitones) { return CONCERT_PITCH * std::exp2(static_cast<float>(semitones - CONCERT_A) / OCTAVE); }

/// The frequencies and loudness that one step strikes; times are left for the caller.
std::vector<Note> Strike(const std::string& word, const std::string& chord, int octave) {
    if (word == ".") return {};
    if (word == "x") return {Note{}};
    if (word == "o") return {Note{.loudness = SOFT_HIT}};
    // Named notes come before the chord test, so they work in tracks without chords.
    if (word[0] >= 'A' && word[0] <= 'Z') return {Note{.frequency = Frequency(ReadNamedNote(word))}};
    if (chord.empty()) throw std::invalid_argument("the step \"" + word + "\" has no chord");

    const std::vector<int> pitches = ReadChordStep(word, ReadChord(chord), octave);
    // Three notes at 0.55 add up to 1.65 instead of 3, so a chord does not drown single notes.
    const float loudness = pitches.size() > 1 ? CHORD_NOTE_LOUDNESS : 1;
    std::vector<Note> notes;
    notes.reserve(pitches.size());
    for (int pitch : pitches) notes.push_back({.frequency = Frequency(pitch), .loudness = loudness});
    return notes;
}

}  // namespace

std::vector<Note> ReadNotes(const Sound& sound, const NoteTrack& track) {
    if (track.from < 0) throw std::invalid_argument("a track cannot begin before bar 0");
    const std::vector<std::string> pattern = ReadSteps(track);
    const std::vector<std::string> chords = Words(sound.chords);
    const float stepSeconds = BarSeconds(sound) / static_cast<float>(track.steps);
    const int count = StepCount(track, pattern.size(), chords.size());

    std::vector<Note> notes;
    size_t firstHeld = 0;
    for (int index = 0; index < count; ++index) {
        // The pattern repeats until the count is reached. A hold that opens it prolongs the last
        // note of the previous round.
        const std::string& word = pattern[index % pattern.size()];
        const int step = track.from * track.steps + index;
        if (word != "-") {
            // Bars count from the start of the sound, not of the track, so a track from bar 2
            // begins with the third chord.
            const size_t bar = step / track.steps;
            // Marks where the newest strike begins. A rest adds no notes, which leaves the range
            // empty, so holds after it stay silent.
            firstHeld = notes.size();
            for (Note note : Strike(word, bar < chords.size() ? chords[bar] : "", track.octave)) {
                note.start = static_cast<float>(step) * stepSeconds;
                notes.push_back(note);
            }
        }
        // Each step lengthens only the newest strike. With steps of 0.25 s, "c - . 5" gives three
        // chord notes of 0.5 s, a silent step and one note of 0.25 s.
        for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += stepSeconds;
    }
    return notes;
}

float ScoreLength(const Sound& sound) {
    const size_t chordCount = Words(sound.chords).size();
    float bars = 0;
    for (const NoteTrack& track : sound.tracks) {
        const int steps = StepCount(track, ReadSteps(track).size(), chordCount);
        // The division is in floats, so 6 steps at 4 to the bar count as 1.5 bars.
        bars = std::max(bars, static_cast<float>(track.from) + static_cast<float>(steps) / track.steps);
    }
    return bars * BarSeconds(sound);
}

}  // namespace Tavrisk
