#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One byte a pixel, the top row first.
struct GreyBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Turns a shape's coverage, whose sides must be even, into a field of half the size. The field is 128 on the shape's
// edge, and reaches 255 inside and 0 outside at `reach` pixels of the coverage from it.
GreyBitmap HalfSizeDistanceField(const GreyBitmap& coverage, float reach);

}  // namespace engine
