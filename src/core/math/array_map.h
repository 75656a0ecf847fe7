#pragma once

#include "core/game.h"

namespace game {

// A square window onto an endless grid. Positions that are a multiple of the size apart share a cell, so whoever moves
// the window clears the cells that it leaves.
template <class T>
class ArrayMap {
public:
    explicit ArrayMap(int side = 1) : size(std::max(side, 1)), array(static_cast<size_t>(size) * size) {}

    int Size() const { return size; }
    decltype(auto) operator[](Vector2Int position) { return array[Offset(position)]; }
    decltype(auto) operator[](Vector2Int position) const { return array[Offset(position)]; }

    Vector2Int GetIndexes(Vector2Int position) const {
        const int shift = size / 2 + 1;
        return {Mod(position.x + shift, size), Mod(position.y + shift, size)};
    }
    // In [0, m) also for a negative x; x itself when m is 0.
    static constexpr int Mod(int x, int m) {
        if (m == 0) return x;
        const int remainder = x % m;
        return remainder < 0 ? remainder + m : remainder;
    }

    // Every cell, empty ones included, with the first index outermost.
    auto begin() { return array.begin(); }
    auto end() { return array.end(); }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

private:
    size_t Offset(Vector2Int position) const {
        const Vector2Int cell = GetIndexes(position);
        return static_cast<size_t>(cell.x) * size + cell.y;
    }

    int size;
    std::vector<T> array;
};

}  // namespace game
