/*
 * Builds, reads, writes and evaluates curves made of keys, which hold a time, a value and a slope
 * on either side. Data gives a curve as a number, a name or a list of keys, and ReadCurveKeys()
 * works out the slopes that a list leaves out. Evaluate() joins neighbouring keys with a cubic and
 * holds the end values outside them. Its search and its division need times that strictly rise,
 * which the reader enforces for lists.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <map>

#include "engine/data/values.h"

namespace engine {

namespace {

// Flat at peaks and at the ends of a plateau, so that a smooth curve never overshoots its own keys.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    const auto slopeAfter = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (keys.size() < 2) return 0.f;
    if (index == 0) return slopeAfter(0);
    if (index + 1 == keys.size()) return slopeAfter(index - 1);
    const float before = slopeAfter(index - 1);
    const float after = slopeAfter(index);
    // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 1.5, not 2. The test
    // for zero also keeps the sum below from being zero.
    return before * after <= 0.f ? 0.f : 2.f * before * after / (before + after);
}

void ReadCurveKeys(Curve& curve, const Reader& reader) {
    std::vector<std::vector<float>> rows;
    ReadValue(rows, reader);
    std::vector<Curve::Key> keys;
    for (const std::vector<float>& row : rows) {
        if (!reader.Expect(row.size() == 2 || row.size() == 4, "keys of [time, value] or [time, value, in, out]"))
            return;
        // Equal times are refused too, as the slopes divide by the gap between them. On any
        // failure the curve keeps its old value.
        if (!reader.Expect(keys.empty() || row[0] > keys.back().time, "keys in order of time")) return;
        keys.push_back({row[0], row[1]});
    }
    // A second pass, because SmoothSlope() looks at the key after this one as well.
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool hasSlopes = rows[i].size() == 4;
        keys[i].inSlope = hasSlopes ? rows[i][2] : SmoothSlope(keys, i);
        keys[i].outSlope = hasSlopes ? rows[i][3] : keys[i].inSlope;
    }
    curve = Curve(std::move(keys));
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // An empty or reversed span has no usable slope, so the start value holds throughout.
    if (startTime >= endTime) return Constant(startValue);
    // With this slope at both keys the cubic in Evaluate() reduces to a straight line.
    const float slope = (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::Constant(float value) {
    return Curve({{0.f, value}, {1.f, value}});
}

std::optional<Curve> Curve::Named(std::string_view name) {
    // Slopes that differ within a key make a corner: outBounce arrives at its second key with 5.5
    // and leaves with -2.75.
    static const std::map<std::string_view, std::vector<Key>> SHAPES{
        {"linear", {{0, 0, 1, 1}, {1, 1, 1, 1}}},
        {"inQuad", {{0, 0}, {1, 1, 2, 2}}},
        {"outQuad", {{0, 0, 2, 2}, {1, 1}}},
        {"inOutQuad", {{0, 0}, {0.5f, 0.5f, 2, 2}, {1, 1}}},
        {"inCubic", {{0, 0}, {1, 1, 3, 3}}},
        {"outCubic", {{0, 0, 3, 3}, {1, 1}}},
        {"inBack", {{0, 0}, {1, 1, 4.7f, 4.7f}}},
        {"outBack", {{0, 0, 4.7f, 4.7f}, {1, 1}}},
        {"outElastic", {{0, 0, 8, 8}, {0.22f, 1.25f}, {0.45f, 0.9f}, {0.66f, 1.04f}, {0.84f, 0.985f}, {1, 1}}},
        {"outBounce",
         {{0, 0}, {0.36f, 1, 5.5f, -2.75f}, {0.73f, 1, 2.75f, -1.4f}, {0.91f, 1, 1.4f, -0.7f}, {1, 1, 0.7f}}},
        {"arch", {{0, 0, 4, 4}, {1, 0, -4, -4}}},
        {"bump", {{0, 0}, {0.5f, 1}, {1, 0}}},
        {"wave",
         {{0, 0, 2 * PI, 2 * PI}, {0.25f, 1}, {0.5f, 0, -2 * PI, -2 * PI}, {0.75f, -1}, {1, 0, 2 * PI, 2 * PI}}},
    };
    const auto shape = SHAPES.find(name);
    return shape == SHAPES.end() ? std::nullopt : std::optional(Curve(shape->second));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // Negated so that a NaN time ends here too, instead of reaching the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The first key later than the time. The two checks above ensure that it exists and has a key
    // before it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.f - t;
    const float blend = t * t * (3.f - 2.f * t);
    // The cubic Hermite form: the blend alone is flat at both keys, and the second term adds their
    // slopes, scaled by the span. Halfway through "arch" the blend gives 0 and the slopes give
    // 0.25 * (0.5 * 4 + 0.5 * 4) = 1.
    return LerpUnclamped(from.value, next->value, blend) + span * t * rest * (rest * from.outSlope - t * next->inSlope);
}

void ReadValue(Curve& curve, const Reader& reader) {
    if (reader.IsNumber()) {
        float value = 0.f;
        ReadValue(value, reader);
        curve = Curve::Constant(value);
    } else if (reader.IsText()) {
        std::string name;
        ReadValue(name, reader);
        const std::optional<Curve> named = Curve::Named(name);
        // An unknown name leaves the curve as it was.
        if (reader.Expect(named.has_value(), "the name of a curve, such as \"outBack\"")) curve = *named;
    } else {
        ReadCurveKeys(curve, reader);
    }
}

void WriteValue(const Curve& curve, const Writer& writer) {
    writer.BeginList();
    for (const Curve::Key& key : curve.Keys()) {
        // Both slopes are written even where they were worked out, so that reading the list back
        // does not smooth them anew. A named or constant curve comes out as a list of keys too.
        WriteValue(std::array{key.time, key.value, key.inSlope, key.outSlope}, writer.Append());
    }
}

}  // namespace engine
