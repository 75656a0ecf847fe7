/*
 * Renders a recipe into one finished signal. Tones and phrases are mixed first, then the room is
 * added, the level set, the quiet tail trimmed and the end faded. That order matters, since the
 * gain has to be measured with the reverb included.
 */
#include "bake/sounds/effect_recipe.h"

#include <stdexcept>

#include "bake/sounds/reverb.h"

namespace bake {
namespace {

constexpr float ROOM_SECONDS = 1.0f;
constexpr float INAUDIBLE = 0.0006f;
// A sharp effect is left quieter than asked for, rather than flattened by the limiter.
constexpr float HIGHEST_PEAK = 0.95f;

void AddPhrase(Signal& effect, const EffectRecipe::Phrase& phrase) {
    for (const WrittenNote& note : phrase.melody.notes) {
        const float hertz = HertzOfNote(phrase.octave, SemitonesOfDegree(Scale::Major, note.degree) + note.accidental);
        // Notes are timed in bars: with a bar of 0.5 seconds, a length of 0.25 lasts 0.125
        // seconds.
        const Signal sound = PlayTones(phrase.instrument, {hertz, phrase.bar * static_cast<float>(note.length)});
        MixInto(effect, sound, SampleCount(phrase.start + phrase.bar * static_cast<float>(note.start)), phrase.gain);
    }
}

void AddRoom(Signal& effect, float amount) {
    Reverb room(ROOM_SECONDS);
    Filter rumbleFilter(Pass::High);
    rumbleFilter.Tune(35.0f, 0.7f);
    // The added silence gives the reverb time to ring out.
    effect.resize(effect.size() + SampleCount(ROOM_SECONDS));
    for (float& sample : effect) sample = rumbleFilter.Next(sample + amount * room.Next(sample)[0]);
}

float LoudestStretch(const Signal& effect) {
    const std::size_t window = SampleCount(0.1f);
    double loudest = 0.0;
    // Windows overlap by three quarters, so a short burst is not split between two. A signal
    // shorter than one window gives 0; the tail from AddRoom prevents that here.
    for (std::size_t start = 0; start + window <= effect.size(); start += window / 4) {
        loudest = std::max(loudest, Energy(std::span(effect).subspan(start, window)));
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

}  // namespace

Signal PlayEffect(const EffectRecipe& recipe) {
    Signal effect = PlayTones(recipe.tones, {});
    for (const EffectRecipe::Phrase& phrase : recipe.phrases) AddPhrase(effect, phrase);
    // Checked before the gain below divides by the loudness and the peak.
    if (Peak(effect) < INAUDIBLE) throw std::runtime_error("the effect is silent");

    AddRoom(effect, recipe.reverb);
    Amplify(effect, std::min(GainOfDecibels(recipe.loudness) / LoudestStretch(effect), HIGHEST_PEAK / Peak(effect)));
    while (effect.size() > 1 && std::abs(effect.back()) < INAUDIBLE) effect.pop_back();
    FadeOut(effect, 0.02f);
    return effect;
}

}  // namespace bake
