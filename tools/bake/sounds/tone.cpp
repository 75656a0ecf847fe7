/*
 * Synthesises layers of tones into one mono signal. A tone is struck one or more times, and each
 * strike sounds as one voice, or as three when there is chorus. A voice is an oscillator shaped by
 * an envelope and, if the tone has a cutoff, by a filter. Seeds are derived from the stroke's own
 * for layers, strikes and chorus voices, so equal strokes give equal sounds.
 */
#include "bake/sounds/tone.h"

namespace bake {
namespace {

// Pitch and cutoff move slowly enough to be worked out once in this many samples.
constexpr std::size_t CONTROL_BLOCK = 16;
constexpr float VIBRATO_ONSET = 0.25f;  // seconds

// Moves through the points by equal musical intervals, and stays on the last.
float ContourAt(const std::vector<float>& points, float progress) {
    const float place = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    // Halfway from 200 to 800 this gives 200 * 4^0.5 = 400, an octave from each, where a straight
    // line would give 500.
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

float EaseOfTone(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float ToneLength(const Tone& tone, float held) {
    const float ringing = tone.attack + tone.decay;
    if (tone.release <= 0.0f) return ringing;
    // Without sustain the tone may die before the note ends: an attack of 0.01 and a decay of 0.3
    // end it at 0.31 seconds, even if it is held for 1.
    return tone.sustain > 0.0f ? held + tone.release : std::min(ringing, held + tone.release);
}

float EnvelopeAt(const Tone& tone, float time, float held) {
    const float decayed = GainOfDecibels(-60.0f * std::max(time - tone.attack, 0.0f) / tone.decay);
    const float released = tone.release > 0.0f ? EaseOfTone((time - held) / tone.release) : 0.0f;
    const float tremolo = 1.0f - tone.tremolo.depth * (0.5f + 0.5f * SineOfTurns(tone.tremolo.rate * time));
    // Sustain lifts the whole decay curve instead of cutting it off: with a sustain of 0.4, a
    // decay that has reached 0.5 gives 0.7.
    return EaseOfTone(time / tone.attack) * std::lerp(decayed, 1.0f, tone.sustain) * (1.0f - released) * tremolo;
}

float PitchAt(const Tone& tone, float time, float base) {
    const float swing = tone.vibrato.depth * EaseOfTone(time / VIBRATO_ONSET) * SineOfTurns(tone.vibrato.rate * time);
    const float hertz = base * ContourAt(tone.pitch, time / tone.glide) * std::exp2(swing / 12.0f);
    return std::clamp(hertz, 1.0f, 0.48f * SAMPLE_RATE);
}

// `shift` scales the pitch and the cutoff.
Signal PlayVoice(const Tone& tone, const Stroke& stroke, float shift) {
    // Rounded down to whole blocks, because the inner loop always writes a full one.
    Signal voice(SampleCount(ToneLength(tone, stroke.held)) / CONTROL_BLOCK * CONTROL_BLOCK);
    Oscillator oscillator(tone.wave, PitchAt(tone, 0.0f, stroke.hertz * shift), stroke.seed);
    Oscillator modulator(Wave::Sine, 1.0f, stroke.seed);
    Filter filter(tone.pass);
    const bool isFiltered = !tone.cutoff.empty();
    const bool isModulated = tone.overtones.depth > 0.0f;
    float level = 0.0f;
    for (std::size_t block = 0; block < voice.size(); block += CONTROL_BLOCK) {
        const float time = static_cast<float>(block + CONTROL_BLOCK) / SAMPLE_RATE;
        const float hertz = PitchAt(tone, time, stroke.hertz * shift);
        // The envelope is taken at the end of the block and approached in equal steps, so the
        // level has no jumps between blocks.
        const float levelStep = (EnvelopeAt(tone, time, stroke.held) - level) / CONTROL_BLOCK;
        if (isFiltered) filter.Tune(shift * ContourAt(tone.cutoff, time / tone.glide), tone.resonance);
        for (std::size_t i = block; i < block + CONTROL_BLOCK; ++i) {
            const float bend = isModulated ? modulator.Next(hertz * tone.overtones.rate, 0.0f) : 0.0f;
            // The bend shrinks with the level, so the overtones fade faster than the tone itself.
            const float raw = oscillator.Next(hertz, bend * tone.overtones.depth * level);
            voice[i] = (isFiltered ? filter.Next(raw) : raw) * level;
            level += levelStep;
        }
    }
    FadeOut(voice, 0.004f);
    return voice;
}

Signal PlayChorus(const Tone& tone, Stroke stroke, float shift) {
    Signal voices = PlayVoice(tone, stroke, shift);
    if (tone.chorus <= 0.0f) return voices;
    for (const float semitones : {tone.chorus, -0.83f * tone.chorus}) {
        stroke.seed += 101;
        MixInto(voices, PlayVoice(tone, stroke, shift * std::exp2(semitones / 12.0f)), 0, 0.6f);
    }
    return voices;
}

void AddRepeats(Signal& mix, const Tone& tone, Stroke stroke) {
    WhiteNoise chance(stroke.seed);
    float time = tone.start;
    float gain = tone.gain;
    float shift = 1.0f;
    for (int repeat = 0; repeat < tone.repeats; ++repeat) {
        const float scattered = shift * std::exp2(tone.scatter * chance.Next());
        // Without scatter, a fade of 0.5, a rise of 2 and 0.1 seconds between strikes give gains
        // of 1, 0.5 and 0.25 at 1, 2 and 4 times the pitch.
        MixInto(mix, PlayChorus(tone, stroke, scattered), SampleCount(time), gain);
        time += tone.every * (1.0f + tone.scatter * chance.Next());
        gain *= tone.fade;
        shift *= tone.rise;
        ++stroke.seed;
    }
}

}  // namespace

Signal PlayTones(const std::vector<Tone>& tones, const Stroke& stroke) {
    Signal mix;
    Stroke layer = stroke;
    for (const Tone& tone : tones) {
        AddRepeats(mix, tone, layer);
        layer.seed += 1009;
    }
    return mix;
}

}  // namespace bake
