#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Reader;
class Writer;

// A function of time given by keys, used for easing and tuning. It may overshoot, and holds its value outside the keys.
//
// Authored as the name of a shape from (0, 0) to (1, 1) -- "linear", "inQuad", "outQuad", "inOutQuad", "inCubic",
// "outCubic", "inBack", "outBack", "outElastic", "outBounce" -- or from 0 back to 0 -- "arch", "bump", "wave" --
// as a constant, or as keys: [time, value] for a smooth curve, or [time, value, inSlope, outSlope].
class Curve {
public:
    struct Key {
        float time = 0.f;
        float value = 0.f;
        float inSlope = 0.f;
        float outSlope = 0.f;
    };

    Curve() = default;  // no keys: 0 everywhere
    explicit Curve(std::vector<Key> keysInOrder) : keys(std::move(keysInOrder)) {}

    static Curve Linear(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f, float endValue = 1.f);
    static Curve Constant(float value);
    static std::optional<Curve> Named(std::string_view name);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float Duration() const { return keys.empty() ? 0.f : keys.back().time; }

private:
    std::vector<Key> keys;
};

void ReadValue(Curve& curve, const Reader& reader);
void WriteValue(const Curve& curve, const Writer& writer);

}  // namespace engine
