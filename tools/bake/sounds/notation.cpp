/*
 * Reads written melodies into timed notes and turns scale degrees and key names into semitones and
 * frequencies. ReadLine cuts the text at each bar line and feeds the bars in order to one
 * LineReader, whose state carries over, so a note can be held across a bar line.
 */
#include "bake/sounds/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int DEGREES_IN_OCTAVE = 7;

// In the order of Scale.
constexpr std::array<std::array<int, DEGREES_IN_OCTAVE>, 6> SCALE_SEMITONES = {{
    {0, 2, 4, 5, 7, 9, 11},
    {0, 2, 3, 5, 7, 8, 10},
    {0, 2, 3, 5, 7, 9, 10},
    {0, 1, 3, 5, 7, 8, 10},
    {0, 2, 4, 6, 7, 9, 11},
    {0, 2, 4, 5, 7, 9, 10},
}};

bool IsStepSign(char sign) {
    return std::string_view("123456789xo-.").find(sign) != std::string_view::npos;
}

class LineReader {
public:
    void ReadBar(std::string_view bar) {
        const auto steps = std::ranges::count_if(bar, IsStepSign);
        if (steps == 0) throw std::runtime_error(fmt::format("bar {} of a line is empty", line.bars + 1));
        // Starting from the bar count keeps rounding errors from adding up over a line. In "1-35"
        // each step is 0.25, so the 1 lasts 0.5 and the 3 starts at 0.5.
        time = line.bars;
        step = 1.0 / static_cast<double>(steps);
        for (const char sign : bar) {
            if (!ReadSign(sign)) throw std::runtime_error(fmt::format("'{}' is out of place in \"{}\"", sign, bar));
            if (IsStepSign(sign)) time += step;
        }
        ++line.bars;
    }

    WrittenLine line;

private:
    bool ReadSign(char sign) {
        switch (sign) {
            case ' ': return true;
            // Kept until the next note begins, which uses it up.
            case '#': ++accidental; return true;
            case 'b': --accidental; return true;
            case '.': isSounding = false; return true;
            case '-':
                // After a rest, or before the first note, a hold only takes up its step.
                if (isSounding) line.notes.back().length += step;
                return true;
            case '\'':
            case ',':
                // Changes the note already written, so an octave mark with no note sounding is an
                // error.
                if (isSounding) line.notes.back().degree += sign == ',' ? -DEGREES_IN_OCTAVE : DEGREES_IN_OCTAVE;
                return isSounding;
            default:
                if (IsStepSign(sign)) BeginNote(sign);
                return IsStepSign(sign);
        }
    }

    void BeginNote(char sign) {
        const bool isChord = sign == 'x' || sign == 'o';
        // Degrees are stored from 0: '1' becomes 0, and '8' becomes 7, the first degree an octave
        // up.
        line.notes.push_back({time, step, isChord ? 0 : sign - '1', accidental, isChord, sign == 'o'});
        accidental = 0;
        isSounding = true;
    }

    double time = 0.0;
    double step = 0.0;
    int accidental = 0;
    bool isSounding = false;
};

}  // namespace

WrittenLine ReadLine(std::string_view text) {
    LineReader reader;
    // Running up to and including the text's size makes an empty text, or a bar line at the very
    // end, count as an empty bar, which ReadBar rejects.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        reader.ReadBar(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.line;
}

int SemitonesOfDegree(Scale scale, int degree) {
    // Brings the remainder into 0 to 6 for negative degrees too: -1 gives step 6 in octave -1,
    // which is -12 + 11 = -1 semitone in Major.
    const int step = (degree % DEGREES_IN_OCTAVE + DEGREES_IN_OCTAVE) % DEGREES_IN_OCTAVE;
    const int octave = (degree - step) / DEGREES_IN_OCTAVE;
    return 12 * octave + SCALE_SEMITONES[static_cast<std::size_t>(scale)][static_cast<std::size_t>(step)];
}

std::optional<int> SemitonesOfKey(std::string_view name) {
    // A letter's place in this string is its degree in C major. Results are not wrapped into one
    // octave: "Cb" gives -1 and "B#" gives 12.
    const std::size_t letter = name.empty() ? std::string_view::npos : std::string_view("CDEFGAB").find(name.front());
    if (letter != std::string_view::npos) {
        const int natural = SemitonesOfDegree(Scale::Major, static_cast<int>(letter));
        if (name.size() == 1) return natural;
        if (name.substr(1) == "#") return natural + 1;
        if (name.substr(1) == "b") return natural - 1;
    }
    return std::nullopt;
}

float HertzOfNote(int octave, int semitonesAboveC) {
    // The A of octave 4, counted in semitones from the C of octave 0. Octave 5 with 0 semitones
    // lies 3 above it, at about 523 Hz.
    constexpr int CONCERT_A = 4 * 12 + 9;
    return 440.0f * std::exp2(static_cast<float>(octave * 12 + semitonesAboveC - CONCERT_A) / 12.0f);
}

}  // namespace bake
