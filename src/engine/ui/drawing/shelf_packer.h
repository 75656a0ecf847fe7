#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// Hands out room on a square page in rows of similar height. Nothing is ever given back.
class ShelfPacker {
public:
    explicit ShelfPacker(int pageSide) : side(pageSide) {}

    // The top left corner of a free block, or none when the page has no room for it.
    std::optional<Vector2Int> Place(Vector2Int size);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int side;
    int usedHeight = 0;
    std::vector<Shelf> shelves;
};

}  // namespace engine
