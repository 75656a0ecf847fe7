/*
 * Renders a looping piece in stereo. Each track is played note by note into one shared stem, which
 * is levelled by its own loudness, panned and added to the mix. After the last track the mix gets
 * its reverb and one common gain for both channels. The mix keeps the length of the chord line
 * throughout, and notes that run past its end wrap to the beginning. Finishing moves the mix out,
 * so it comes once and last.
 */
#include "bake/sounds/score.h"

#include <map>
#include <stdexcept>

#include "bake/sounds/reverb.h"

namespace bake {
namespace {

constexpr float MUSIC_LOUDNESS = -21.0f;  // dB below full scale, which leaves room for the effects
constexpr float HALL_SECONDS = 1.9f;
constexpr float NOTE_HELD_SHARE = 0.92f;
constexpr double TIMING_TOLERANCE = 1e-6;  // bars

float RootMeanSquare(double energy, double samples) {
    return static_cast<float>(std::sqrt(energy / samples));
}

// Turns the tracks of one score into sound.
class Performance {
public:
    explicit Performance(const Score& score) : score(score), barSeconds(60.0 * score.beats / score.tempo) {
        for (Signal& channel : mix) channel.resize(SampleAt(score.chords.bars));
    }

    void Add(const Track& track) {
        PlayStem(track);
        // The average is taken over the track's own bars, not the whole piece, so a track that
        // enters late is not made louder for its silent bars.
        const float loudness =
            RootMeanSquare(Energy(stem), static_cast<double>(SampleAt(track.lastBar - track.firstBar + 1)));
        if (loudness <= 0.0f) return;
        const float gain = GainOfDecibels(track.level) / loudness;
        // The squares of the two pan factors add up to 2 at any position, so panning does not
        // change the track's energy.
        MixInto(mix[0], stem, 0, gain * std::sqrt(1.0f - track.pan));
        MixInto(mix[1], stem, 0, gain * std::sqrt(1.0f + track.pan));
    }

    std::array<Signal, 2> Finish() {
        AddHall();
        const float loudness =
            RootMeanSquare(Energy(mix[0]) + Energy(mix[1]), 2.0 * static_cast<double>(mix[0].size()));
        if (loudness <= 0.0f) throw std::runtime_error("the piece is silent");
        for (Signal& channel : mix) Amplify(channel, GainOfDecibels(MUSIC_LOUDNESS) / loudness);
        return std::move(mix);
    }

private:
    std::size_t SampleAt(double bars) const {
        const double beat = bars * score.beats;
        // Lateness is zero on the beat and greatest halfway. With 4 beats, 120 beats a minute and
        // a swing of 0.2, bar 0.125 is beat 0.5, which moves to 0.7: sample 11200 instead of 8000.
        const double lateness = score.swing * (1.0 - 2.0 * std::abs(beat - std::floor(beat) - 0.5));
        return static_cast<std::size_t>((beat + lateness) / score.beats * barSeconds * SAMPLE_RATE + 0.5);
    }

    // The higher roots are taken an octave down, which keeps the accompaniment near the tonic.
    int ChordRootAt(double bars) const {
        int root = score.chords.notes.front().degree;
        for (const WrittenNote& chord : score.chords.notes) {
            // The last match wins, so the chords must stand in order of their starts. Before the
            // first chord its own root is used.
            if (chord.start <= bars + TIMING_TOLERANCE) root = chord.degree;
        }
        return root >= 4 ? root - 7 : root;
    }

    // Semitones above the tonic. A chord is voiced within one octave, so that its voices move little.
    std::vector<int> PitchesOf(const Track& track, const WrittenNote& note) const {
        if (track.kind == Track::Kind::Hits) return {0};
        const int root = ChordRootAt(note.start);
        if (!note.isChord) {
            return {SemitonesOfDegree(score.scale, note.degree + (track.kind == Track::Kind::Pattern ? root : 0)) +
                    note.accidental};
        }
        std::vector<int> pitches;
        // Folds each voice into -3 to 8: 11 semitones become 38 % 12 - 3 = -1. Adding 27 rather
        // than 3 keeps the remainder from going negative for low roots.
        for (const int step : {0, 2, 4}) pitches.push_back((SemitonesOfDegree(score.scale, root + step) + 27) % 12 - 3);
        return pitches;
    }

    void PlayStem(const Track& track) {
        stem.assign(mix[0].size(), 0.0f);
        // The keys hold neither instrument nor octave, so sounds must not outlive their track.
        played.clear();
        // Bars count from 1 in a track and from 0 here. A line of 4 bars in bars 3 to 8 starts at
        // 2 and 6, and its second run is cut at 8. A line of zero bars would never end.
        for (int bar = track.firstBar - 1; bar < track.lastBar; bar += track.line.bars) {
            for (WrittenNote note : track.line.notes) {
                note.start += bar;
                if (note.start < track.lastBar - TIMING_TOLERANCE) PlayNote(track, note);
            }
        }
    }

    void PlayNote(const Track& track, const WrittenNote& note) {
        constexpr std::size_t STRUM = SAMPLE_RATE / 110;
        std::size_t start = SampleAt(note.start);
        const std::size_t length = SampleAt(note.start + note.length) - start;
        const double beat = note.start * score.beats;
        const float accent = std::abs(beat - std::round(beat)) < 0.01 ? 1.0f : 0.82f;
        const float gain = accent * (note.isSoft ? 0.5f : 1.0f) * (1.0f + 0.08f * touch.Next());
        for (const int pitch : PitchesOf(track, note)) {
            MixIntoLoop(stem, SoundOf(track, pitch, length), start, gain);
            start += STRUM;
        }
    }

    const Signal& SoundOf(const Track& track, int pitch, std::size_t length) {
        // Lengths are cut to whole hundredths of a second, so that notes of nearly equal length
        // share one sound: 8000 samples count as 25 and are held for 0.23 seconds.
        const std::size_t hundredths = length * 100 / SAMPLE_RATE;
        Signal& sound = played[{pitch, hundredths}];
        if (sound.empty()) {
            const float hertz = track.kind == Track::Kind::Hits ? 1.0f : HertzOfNote(track.octave, score.tonic + pitch);
            const float held = NOTE_HELD_SHARE * static_cast<float>(hundredths) / 100.0f;
            sound = PlayTones(track.instrument, {hertz, held, static_cast<std::uint32_t>(pitch + 100)});
        }
        return sound;
    }

    // The hall first hears the end of the lap, so that the beginning already carries its echo.
    void AddHall() {
        Reverb hall(HALL_SECONDS);
        const std::size_t length = mix[0].size();
        for (std::size_t i = length - std::min(length, SampleCount(1.5f * HALL_SECONDS)); i < length; ++i) {
            hall.Next(0.5f * (mix[0][i] + mix[1][i]));
        }
        for (std::size_t i = 0; i < length; ++i) {
            const auto [left, right] = hall.Next(0.5f * (mix[0][i] + mix[1][i]));
            mix[0][i] += score.reverb * left;
            mix[1][i] += score.reverb * right;
        }
    }

    const Score& score;
    double barSeconds;
    WhiteNoise touch{7};
    std::array<Signal, 2> mix;
    Signal stem;
    std::map<std::pair<int, std::size_t>, Signal> played;  // the current track's notes, by pitch and length
};

}  // namespace

std::array<Signal, 2> PlayScore(const Score& score) {
    Performance performance(score);
    for (const Track& track : score.tracks) performance.Add(track);
    return performance.Finish();
}

}  // namespace bake
