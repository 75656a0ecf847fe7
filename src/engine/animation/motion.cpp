/*
 * Reads a motion from data and turns progress through a clip into one number. ReadValue accepts a
 * plain number, a list of keys or an object that combines the parts, and ReadKeys builds the curve
 * that Evaluate and Stepped both look up. Evaluate sums the parts and eases between keys, while
 * Stepped picks the value of a single key.
 */
#include "engine/animation/motion.h"

#include <algorithm>

namespace engine {
namespace {

// Flat at the ends and at every turning point, so that a motion never passes the values that its author gave.
void EaseMotionKeys(std::vector<Curve::Key>& keys) {
    for (size_t index = 1; index + 1 < keys.size(); ++index) {
        Curve::Key& key = keys[index];
        const float before = (key.value - keys[index - 1].value) / (key.time - keys[index - 1].time);
        const float after = (keys[index + 1].value - key.value) / (keys[index + 1].time - key.time);
        // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 2 * 3 / 4 =
        // 1.5. A product above zero also means that the sum cannot be zero.
        key.inSlope = key.outSlope = before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
    }
}

}  // namespace

float Motion::Evaluate(float progress, float length) const {
    float value = base + ramp * progress;
    if (!keys.IsEmpty()) value += keys.Evaluate(areKeysInSeconds ? progress * length : progress);
    if (wave != 0.f) value += wave * std::sin(2.f * PI * (progress * cycles - phase));
    if (hop != 0.f) value += hop * std::abs(std::sin(PI * (progress * cycles - phase)));
    return value;
}

float Motion::Stepped(float progress, float length) const {
    if (keys.IsEmpty()) return base;
    const float time = areKeysInSeconds ? progress * length : progress;
    // Finds the first key later than the time, so a key counts from its exact moment on. Before
    // the first key, that key's value holds already.
    const auto next = std::ranges::upper_bound(keys.Keys(), time, {}, &Curve::Key::time);
    return next == keys.Keys().begin() ? next->value : std::prev(next)->value;
}

void Motion::ReadKeys(const Reader& reader) {
    if (!reader.Expect(reader.IsList() && reader.Size() >= 2, "a list of two or more keys")) return;
    areKeysInSeconds = reader.Element(0).IsList();
    std::vector<Curve::Key> list;
    for (size_t index = 0; index < reader.Size(); ++index) {
        // Without times of their own, five keys fall at 0, 0.25, 0.5, 0.75 and 1.
        std::array<float, 2> key{static_cast<float>(index) / static_cast<float>(reader.Size() - 1), 0.f};
        const Reader element = reader.Element(index);
        areKeysInSeconds ? ReadValue(key, element) : ReadValue(key[1], element);
        // Strictly rising times keep EaseMotionKeys from dividing by zero.
        if (!element.Expect(list.empty() || key[0] > list.back().time, "a later time than the key before")) return;
        list.push_back({key[0], key[1]});
    }
    EaseMotionKeys(list);
    keys = Curve(std::move(list));
}

void ReadValue(Motion& motion, const Reader& reader) {
    motion = {};
    if (reader.IsNumber()) return ReadValue(motion.base, reader);
    if (!reader.IsObject()) return motion.ReadKeys(reader);
    FieldList numbers;
    numbers.Add("base, wave, hop, ramp, cycles, phase", motion.base, motion.wave, motion.hop, motion.ramp,
                motion.cycles, motion.phase);
    for (const std::string_view key : reader.Keys()) {
        key == "keys" ? motion.ReadKeys(reader.Member(key)) : numbers.ReadMember(key, reader.Member(key));
    }
}

void WriteValue(const Motion& motion, const Writer& writer) {
    WriteValue(motion.Evaluate(0.f, 1.f), writer);
}

}  // namespace engine
