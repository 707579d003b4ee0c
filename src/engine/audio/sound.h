#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace Tavrisk {

enum class Waveform { Sine, Triangle, Square, Pulse, Saw, Noise };
enum class FilterKind { Low, Band, High };

/// One oscillator with its envelope and filter. Lists of numbers are curves, spread evenly over the tone's length.
struct Tone {
    Waveform wave = Waveform::Sine;
    std::vector<float> pitch;  ///< Hz; in an instrument, a multiple of the note. Empty: 1, or white noise.
    float volume = 1;
    float start = 0;   ///< seconds after the beginning of the sound or note
    float length = 0;  ///< seconds until the release; 0 in an instrument: as long as the note
    float attack = 0.002f;
    float decay = 0;    ///< seconds to fall to about a third; 0 holds
    float sustain = 0;  ///< level that the decay settles on
    float release = 0.02f;
    FilterKind filter = FilterKind::Low;
    std::vector<float> cutoff;  ///< Hz; empty: no filter
    float resonance = 0.7f;
    float vibrato = 0;  ///< semitones
    float tremolo = 0;  ///< 0..1
    float rate = 6;     ///< Hz, of vibrato and tremolo
    float ring = 0;     ///< depth of phase modulation, fading with the envelope: bells and metal
    float ringRatio = 1;
    float drive = 0;  ///< soft distortion
    int repeat = 1;
    float every = 0.1f;  ///< seconds between repeats
    float climb = 0;     ///< semitones added at each repeat

    static void Describe(Type<Tone>& type);
};

/// The tones that sound for every note of a track (content/instruments/).
struct Instrument {
    std::vector<Tone> tones;

    static void Describe(Type<Instrument>& type);
};

/// A note pattern played by one instrument; docs/content.md gives the notation.
struct NoteTrack {
    Asset<Instrument> instrument;
    std::string notes;
    float volume = 1;
    int octave = 3;  ///< where chord steps are played
    int steps = 8;   ///< per bar of four beats
    int from = 0;    ///< first bar, counted from 0
    int bars = 0;    ///< the pattern repeats to fill these; 0: to the last chord, or once without chords

    static void Describe(Type<NoteTrack>& type);
};

/// The recipe of an effect or a piece of music (content/sounds/).
struct Sound {
    float peak = 0.6f;  ///< the loudest sample after mixing
    float speed = 1;    ///< plays the recipe faster and higher, or slower and lower: a cheap variant
    std::vector<Tone> tones;
    std::vector<NoteTrack> tracks;
    float tempo = 120;   ///< beats per minute
    std::string chords;  ///< one per bar
    float echo = 0;      ///< level of the first echo, 0..0.7
    float echoTime = 0.11f;
    float vary = 0;         ///< semitones by which each playing is detuned at random, so repeats do not grate
    bool seamless = false;  ///< made to loop: what rings past the end is folded into the beginning
    float range = 0;        ///< metres from the camera at which it has faded to silence; 0: heard everywhere
    float length = 0;       ///< seconds, with `speed`; worked out on reading

    static void Describe(Type<Sound>& type);
    void OnRead(Reader& reader);
};

}  // namespace Tavrisk
