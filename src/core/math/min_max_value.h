#pragma once

#include "core/game.h"

namespace game {

// A range of numbers, authored as [min, max]. Nothing keeps the two in order.
struct MinMaxValue {
    float minValue = 0.f;
    float maxValue = 0.f;

    // A whole number leaves the top out; otherwise both ends are included.
    float RandomValue(bool isInt = false) const {
        if (isInt) return static_cast<float>(Random::Range(TruncateToInt(minValue), TruncateToInt(maxValue)));
        return Random::Range(minValue, maxValue);
    }
    float Delta() const { return maxValue - minValue; }
    // Where the value lies in the range, from 0 to 1; and the way back.
    float GetFactor(float value) const { return InverseLerp(minValue, maxValue, value); }
    float ValueBetween(float factor) const { return Lerp(minValue, maxValue, factor); }
    float Clamp(float value) const { return engine::Clamp(value, minValue, maxValue); }
    bool IsContain(float value) const { return minValue <= value && value <= maxValue; }
    // Moves the whole range.
    void Add(float value) {
        minValue += value;
        maxValue += value;
    }

    RECORD(minValue, maxValue);
};

}  // namespace game
