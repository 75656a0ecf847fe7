/*
 * Turns parsed fields into the scores and effect recipes that the synthesis plays. Ranges are
 * checked here, and the synthesis divides by several of these values without a check of its own.
 * For optional numbers the fallback is the value already in the struct being filled. Instruments
 * and grooves are looked up by name in the band and read afresh for each use. Within a score the
 * chords must be read before the tracks, whose first and last bars are limited by the length of
 * the chord line.
 */
#include "bake/sounds/sound_reader.h"

#include <fmt/format.h>

#include "bake/baker.h"

namespace bake {
namespace {

constexpr float LONGEST_PIECE = 180.0f;  // seconds
constexpr float LONGEST_PHRASE = 10.0f;  // seconds

// The names are in the order of the enumeration; the first is the default.
template <class Enum>
Enum ReadSoundChoice(const Field& field, std::initializer_list<std::string_view> names) {
    if (!field) return Enum{};
    const auto found = std::ranges::find(names, field.Text());
    if (found == names.end()) field.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The position in the list is cast straight to the enumeration, so its values must run from
    // zero without gaps.
    return static_cast<Enum>(found - names.begin());
}

// A single number is a contour of one point, which stays constant. The lowest value must be above
// zero, because ContourAt divides each point by the one before it.
std::vector<float> ReadContour(const Field& field, float lowest) {
    constexpr float HIGHEST = 15000.0f;
    if (field.IsNumber()) return {field.Number(lowest, HIGHEST)};
    std::vector<float> points;
    for (const Field& point : field.Items(1, 16)) points.push_back(point.Number(lowest, HIGHEST));
    return points;
}

// The pair is a rate and a depth. The depth is in semitones for vibrato, in turns of phase for
// overtones and a share of the gain for tremolo. The rate is in hertz, except for overtones, where
// it multiplies the pitch of the note.
Tone::Wobble ReadWobble(const Field& field, float deepest) {
    if (!field) return {};
    const std::vector<Field> pair = field.Items(2, 2);
    return {pair[0].Number(0.0f, 200.0f), pair[1].Number(0.0f, deepest)};
}

void ReadToneSource(Tone& tone, const Field& field) {
    tone.wave = ReadSoundChoice<Wave>(field["wave"], {"sine", "triangle", "saw", "square", "noise", "string"});
    // The contour multiplies the frequency of the note. Drum tracks play every note at 1 hertz, so
    // there the same numbers are plain frequencies.
    if (field["pitch"]) tone.pitch = ReadContour(field["pitch"], 0.1f);
    tone.glide = field["glide"].NumberOr(tone.glide, 0.001f, 8.0f);
    tone.chorus = field["chorus"].NumberOr(tone.chorus, 0.0f, 1.0f);
    tone.vibrato = ReadWobble(field["vibrato"], 12.0f);
    tone.overtones = ReadWobble(field["overtones"], 4.0f);
    tone.pass = ReadSoundChoice<Pass>(field["pass"], {"low", "band", "high"});
    if (field["cutoff"]) tone.cutoff = ReadContour(field["cutoff"], 20.0f);
    tone.resonance = field["resonance"].NumberOr(tone.resonance, 0.3f, 20.0f);
}

void ReadToneEnvelope(Tone& tone, const Field& field) {
    tone.gain = field["gain"].NumberOr(tone.gain, 0.0f, 10.0f);
    tone.start = field["start"].NumberOr(tone.start, 0.0f, 8.0f);
    // The envelope divides by attack and decay, so neither may be zero. Release may: the tone then
    // rings for attack plus decay, however long the note is held.
    tone.attack = field["attack"].NumberOr(tone.attack, 0.0005f, 8.0f);
    tone.decay = field["decay"].NumberOr(tone.decay, 0.005f, 8.0f);
    tone.sustain = field["sustain"].NumberOr(tone.sustain, 0.0f, 1.0f);
    tone.release = field["release"].NumberOr(tone.release, 0.0f, 4.0f);
    tone.tremolo = ReadWobble(field["tremolo"], 1.0f);
}

void ReadToneRepeats(Tone& tone, const Field& field) {
    tone.repeats = field["repeats"].IntegerOr(tone.repeats, 1, 40);
    tone.every = field["every"].NumberOr(tone.every, 0.0f, 1.0f);
    tone.fade = field["fade"].NumberOr(tone.fade, 0.1f, 1.5f);
    tone.rise = field["rise"].NumberOr(tone.rise, 0.5f, 2.0f);
    tone.scatter = field["scatter"].NumberOr(tone.scatter, 0.0f, 1.0f);
}

std::vector<Tone> ReadTones(const Field& list) {
    std::vector<Tone> tones;
    for (const Field& field : list.Items(0, 16)) {
        field.Allow({"wave",    "pitch",     "glide",   "chorus", "vibrato", "overtones", "pass",
                     "cutoff",  "resonance", "gain",    "start",  "attack",  "decay",     "sustain",
                     "release", "tremolo",   "repeats", "every",  "fade",    "rise",      "scatter"});
        Tone& tone = tones.emplace_back();
        ReadToneSource(tone, field);
        ReadToneEnvelope(tone, field);
        ReadToneRepeats(tone, field);
    }
    return tones;
}

Field FindInBand(const Field& section, const Field& name) {
    // A missing entry is reported on the field that names it, not on the band.
    const Field entry = section[name.Text()];
    if (!entry) name.Fail(fmt::format("the band has no \"{}\"", name.Text()));
    return entry;
}

// A long line may be written as a list of texts, each of whole bars.
WrittenLine ReadWrittenLine(const Field& field) {
    std::vector<std::string> rows;
    // A single text counts as one row. Rows are joined with the bar sign, so "x" and "y" are read
    // as "x|y".
    for (const Field& row : field.IsText() ? std::vector{field} : field.Items(1, 32)) rows.push_back(row.Text());
    try {
        return ReadLine(fmt::format("{}", fmt::join(rows, "|")));
    } catch (const std::runtime_error& error) {
        // Nothing is returned on this path, so it depends on Fail throwing.
        field.Fail(error.what());
    }
}

Track ReadScoreTrack(const Field& field, const Field& band, int bars) {
    // The key that is present decides the kind, and only that key is allowed below. A track with
    // both "melody" and "hits" becomes a Melody whose "hits" is not in the list.
    const Track::Kind kind = field["melody"] ? Track::Kind::Melody
                             : field["hits"] ? Track::Kind::Hits
                                             : Track::Kind::Pattern;
    // The keys must stand in the order of Track::Kind, whose value is the index.
    const std::string lineKey = std::array{"melody", "pattern", "hits"}[static_cast<std::size_t>(kind)];
    field.Allow({"instrument", lineKey, "octave", "from", "to", "level", "pan"});

    Track track;
    track.instrument = ReadTones(FindInBand(band["instruments"], field["instrument"]));
    track.kind = kind;
    track.line = ReadWrittenLine(field[lineKey]);
    track.octave = field["octave"].IntegerOr(track.octave, 1, 7);
    track.firstBar = field["from"].IntegerOr(1, 1, bars);
    // The first bar is read before the last because it is the lower limit: in a piece of 16 bars,
    // a track from 5 may end at 5 to 16. Each track thus has at least one bar to average its
    // loudness over.
    track.lastBar = field["to"].IntegerOr(bars, track.firstBar, bars);
    track.level = field["level"].NumberOr(track.level, -60.0f, 20.0f);
    track.pan = field["pan"].NumberOr(track.pan, -1.0f, 1.0f);
    return track;
}

void ReadScoreMetre(Score& score, const Field& field) {
    score.tempo = field["tempo"].NumberOr(score.tempo, 30.0f, 300.0f);
    score.beats = field["beats"].IntegerOr(score.beats, 1, 12);
    score.swing = field["swing"].NumberOr(score.swing, 0.0f, 0.3f);
    score.chords = ReadWrittenLine(field["chords"]);
    if (score.chords.notes.empty()) field["chords"].Fail("expected at least one chord");
    // Needs the tempo and beats read above. At 4 beats a bar and 120 beats a minute, 64 bars last
    // 128 seconds and pass, while 96 bars last 192 and fail.
    if (static_cast<float>(score.chords.bars * score.beats) * 60.0f / score.tempo > LONGEST_PIECE) {
        field["chords"].Fail(fmt::format("the piece is longer than {} seconds", LONGEST_PIECE));
    }
}

EffectRecipe::Phrase ReadEffectPhrase(const Field& field, const Field& band) {
    field.Allow({"instrument", "melody", "octave", "start", "bar", "gain"});
    EffectRecipe::Phrase phrase;
    phrase.instrument = ReadTones(FindInBand(band["instruments"], field["instrument"]));
    phrase.melody = ReadWrittenLine(field["melody"]);
    phrase.octave = field["octave"].IntegerOr(phrase.octave, 1, 7);
    phrase.start = field["start"].NumberOr(phrase.start, 0.0f, LONGEST_PHRASE);
    // The longest bar depends on the melody, which must be read first: with 4 bars, each may last
    // up to 2.5 seconds.
    phrase.bar = field["bar"].NumberOr(phrase.bar, 0.01f, LONGEST_PHRASE / static_cast<float>(phrase.melody.bars));
    phrase.gain = field["gain"].NumberOr(phrase.gain, 0.0f, 10.0f);
    return phrase;
}

}  // namespace

Score ReadScore(const Field& field, const Field& band) {
    field.Allow({"key", "scale", "tempo", "beats", "swing", "reverb", "chords", "groove", "tracks"});
    Score score;
    const std::optional<int> tonic = SemitonesOfKey(field["key"].TextOr("C"));
    if (!tonic) field["key"].Fail("expected a key such as G, F# or Bb");
    score.tonic = *tonic;
    score.scale =
        ReadSoundChoice<Scale>(field["scale"], {"major", "minor", "dorian", "phrygian", "lydian", "mixolydian"});
    score.reverb = field["reverb"].NumberOr(score.reverb, 0.0f, 2.0f);
    ReadScoreMetre(score, field);

    std::vector<Field> tracks = field["tracks"].Items(1, 24);
    if (field["groove"]) {
        // Drums of a groove become ordinary tracks behind the written ones, and do not count
        // towards the limit of 24.
        for (const Field& drum : FindInBand(band["grooves"], field["groove"]).Items(1, 8)) tracks.push_back(drum);
    }
    for (const Field& track : tracks) score.tracks.push_back(ReadScoreTrack(track, band, score.chords.bars));
    return score;
}

EffectRecipe ReadEffectRecipe(const Field& field, const Field& band) {
    field.Allow({"tones", "phrases", "reverb", "loudness"});
    EffectRecipe recipe;
    recipe.tones = ReadTones(field["tones"]);
    for (const Field& phrase : field["phrases"].Items(0, 16)) recipe.phrases.push_back(ReadEffectPhrase(phrase, band));
    recipe.reverb = field["reverb"].NumberOr(recipe.reverb, 0.0f, 2.0f);
    recipe.loudness = field["loudness"].NumberOr(recipe.loudness, -40.0f, -6.0f);
    return recipe;
}

}  // namespace bake
