/*
 * Turns short JSON scores and recipes into samples and checks what a listener would notice in
 * them: pitch, length, loudness and clicks. Scores go through PlayScoreText, which resolves their
 * instruments against the shared TEST_BAND and returns two channels, of which the tests examine
 * the first. The last test goes through SoundBaker itself and looks at the message of the
 * exception.
 */
#include "bake/sounds/sound_baker.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "bake/sounds/sound_reader.h"

namespace bake {
namespace {

const Document TEST_BAND = Document::parse(R"({"instruments": {
    "hum": [{"attack": 0.05, "sustain": 1, "release": 0.4}],
    "pluck": [{"wave": "string", "decay": 2}]
}})");

std::array<Signal, 2> PlayScoreText(std::string_view json) {
    const Document score = Document::parse(json);
    return PlayScore(ReadScore(Field(score), Field(TEST_BAND)));
}

// The strongest pitch from 100 to 1500 Hz, to the nearest Hz, in a quarter of a second.
float StrongestHertz(const Signal& signal, float start) {
    std::pair<double, int> strongest;
    for (int hertz = 100; hertz < 1500; ++hertz) {
        const std::complex<double> turn = std::polar(1.0, 2.0 * std::numbers::pi * hertz / SAMPLE_RATE);
        std::complex<double> sum;
        for (const float sample : std::span(signal).subspan(SampleCount(start), SampleCount(0.25f))) {
            // Horner's rule gives the Fourier sum at this one pitch without a sine for each
            // sample. The first sample ends up turned the most, which shifts the phase of the sum
            // but not its magnitude, and only that is compared.
            sum = sum * turn + double{sample};
        }
        strongest = std::max(strongest, {std::abs(sum), hertz});
    }
    return static_cast<float>(strongest.second);
}

// The digits of a pattern count tones of the current chord. In A minor, chord 1 is A C E, so 1 is
// A at 440 Hz and 3' is C an octave up at 1046.5; chord 6 is F A C, which turns the same digits
// into F at 349.2 and A at 880.
TEST(SoundBaker, PlaysPatternsInTuneOnTheChordOfTheMoment) {
    const Signal left = PlayScoreText(R"({"key": "A", "scale": "minor", "tempo": 240, "reverb": 0, "chords": "1|6",
        "tracks": [{"instrument": "pluck", "pattern": "1-- 3'--"}]})")[0];
    ASSERT_EQ(left.size(), SampleCount(2.0f));
    for (const auto& [start, hertz] : {std::pair{0.0f, 440.0f}, {0.5f, 1046.5f}, {1.0f, 349.2f}, {1.5f, 880.0f}}) {
        EXPECT_NEAR(StrongestHertz(left, start), hertz, 2.0f);
    }
}

TEST(SoundBaker, MusicRunsOnFromItsEndIntoItsBeginning) {
    const Signal left = PlayScoreText(R"({"tempo": 80, "reverb": 1, "chords": "1|4",
        "tracks": [{"instrument": "hum", "melody": "...5"}]})")[0];
    // The single note comes last, so whatever sounds in the first 200 samples is its tail carried
    // round.
    EXPECT_GT(Peak(Signal(left.begin(), left.begin() + 200)), 0.02f);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // This second difference is 0 on a straight line and large at a jump: 0, 0, 0.1 gives 0.1.
        // The indices wrap round, so the seam between end and beginning is tested too.
        const float bend = left[i] - 2.0f * left[(i + 1) % left.size()] + left[(i + 2) % left.size()];
        ASSERT_LT(std::abs(bend), 0.005f) << "a click at sample " << i;
    }
}

TEST(SoundBaker, AnOverloadedEffectNeitherClipsNorClicks) {
    const Document recipe = Document::parse(R"({"loudness": -6, "tones": [
        {"wave": "noise", "gain": 10, "cutoff": 900, "resonance": 20}, {"wave": "saw", "pitch": 80, "gain": 10}]})");
    const Signal effect = PlayEffect(ReadEffectRecipe(Field(recipe), Field(TEST_BAND)));
    EXPECT_THAT(Peak(effect), testing::AllOf(testing::Gt(0.5f), testing::Lt(0.91f)));
    EXPECT_EQ(effect.front(), 0.0f);
    EXPECT_EQ(effect.back(), 0.0f);
}

TEST(SoundBaker, NamesThePlaceOfAMistake) {
    // Each sound holds one mistake, paired with the text that the message must contain to lead its
    // author there.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"tones": [{"pich": 200}]})", "pich"},
        {R"({"tones": [{"wave": "sin"}]})", "tones[0].wave"},
        {R"({"tones": [{"decay": 1e9}]})", "tones[0].decay"},
        {R"({})", "silent"},
        {R"({"chords": "1", "tracks": [{"instrument": "tuba", "melody": "1"}]})", "tracks[0].instrument"},
        {R"({"chords": "1", "tracks": [{"instrument": "hum", "melody": "1?"}]})", "tracks[0].melody"},
        {R"({"chords": "1", "tracks": [{"instrument": "hum", "melody": "1", "from": 2}]})", "tracks[0].from"},
        {R"({"chords": "1||4", "tracks": []})", "chords"},
        {R"({"key": "H", "tracks": []})", "key"},
    };
    for (const auto& [sound, place] : cases) {
        const std::string description = Document{{"sound", Document::parse(sound)}, {"band", TEST_BAND}}.dump();
        EXPECT_THAT([&] { SoundBaker().Bake(description); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(place)));
    }
}

}  // namespace
}  // namespace bake
