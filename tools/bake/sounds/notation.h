#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake {

enum class Scale { Major, Minor, Dorian, Phrygian, Lydian, Mixolydian };

// One note or hit of a written line. Times are in bars from the line's beginning.
struct WrittenNote {
    double start = 0.0;
    double length = 0.0;
    int degree = 0;        // scale steps above the first degree
    int accidental = 0;    // semitones
    bool isChord = false;  // written x or o
    bool isSoft = false;   // written o
};

struct WrittenLine {
    std::vector<WrittenNote> notes;
    int bars = 0;
};

// Reads a line such as "1-35 8-5.|6,-#45 x.o.". Bars end at |, and the steps of a bar share it equally. A step is a
// degree 1 to 9 (after # or b, and before ' or , for an octave up or down), x or o for a loud or soft chord or hit,
// - to hold on, or . to rest. Spaces are for the eye. Throws std::runtime_error for anything else.
WrittenLine ReadLine(std::string_view text);

// Semitones above the tonic. The degree counts from 0, and may lie in any octave.
int SemitonesOfDegree(Scale scale, int degree);
// Semitones above C for a name such as "G", "F#" or "Bb", and none for anything else.
std::optional<int> SemitonesOfKey(std::string_view name);
// Middle C begins octave 4.
float HertzOfNote(int octave, int semitonesAboveC);

}  // namespace bake
