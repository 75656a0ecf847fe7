/*
 * Puts a block on the shortest shelf that can take it, or opens a new shelf under the others.
 */
#include "engine/ui/drawing/shelf_packer.h"

namespace engine {

std::optional<Vector2Int> ShelfPacker::Place(Vector2Int size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const bool canOpenShelf = size.x <= side && usedHeight + size.y <= side;
    // A block 20 high accepts a shelf of up to 30. A taller shelf is used only when no new one can
    // be opened.
    if (canOpenShelf && (!best || best->height > size.y * 3 / 2)) {
        best = &shelves.emplace_back(Shelf{usedHeight, size.y, 0});
        usedHeight += size.y;
    }
    if (!best) return std::nullopt;

    const Vector2Int corner(best->usedWidth, best->top);
    best->usedWidth += size.x;
    return corner;
}

}  // namespace engine
