#pragma once

#include "engine/math/math.h"

namespace engine {

// Where content sits in a larger rect.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the spare room that lies to the left of the content, and above it.
inline Vector2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
