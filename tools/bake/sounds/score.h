#pragma once

#include <array>

#include "bake/sounds/notation.h"
#include "bake/sounds/tone.h"

namespace bake {

// What one instrument plays in a piece. Its line repeats until its bars are full.
struct Track {
    enum class Kind {
        Melody,   // degrees count from the tonic
        Pattern,  // degrees count from the root of the chord of the moment
        Hits,     // for drums, which have no note
    };

    Instrument instrument;
    Kind kind = Kind::Melody;
    WrittenLine line;
    int octave = 4;
    int firstBar = 1;
    int lastBar = 1;
    float level = 0.0f;  // dB; tracks of one level carry the same energy, whatever their instruments
    float pan = 0.0f;    // from -1, left, to 1
};

// A piece of music that loops.
struct Score {
    int tonic = 0;  // semitones above C
    Scale scale = Scale::Major;
    float tempo = 110.0f;  // beats a minute
    int beats = 4;         // in a bar
    float swing = 0.0f;    // the share of a beat by which its second half comes late
    float reverb = 0.25f;
    WrittenLine chords;  // their roots; this line also sets the length of the piece
    std::vector<Track> tracks;
};

// The left and right channels of one lap, whose end runs on into its beginning. All pieces come out equally loud.
// Throws std::runtime_error for a silent piece.
std::array<Signal, 2> PlayScore(const Score& score);

}  // namespace bake
