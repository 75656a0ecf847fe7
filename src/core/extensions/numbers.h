#pragma once

#include "core/game.h"

namespace game::Extensions {

// Halves go to the even neighbour.
inline int ToInt(float value) {
    return RoundToInt(value);
}

constexpr bool IsEvenNumber(int value) {
    return (value & 1) == 0;
}

// Equal but for the last few bits; for vectors, on every axis.
inline bool Approximately(float a, float b) {
    return engine::Approximately(a, b);
}
inline bool Approximately(Vector2 a, Vector2 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}
inline bool Approximately(Vector3 a, Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

}  // namespace game::Extensions
