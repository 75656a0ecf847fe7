#pragma once

namespace game {

enum class ChunkType {
    Game = 0,   // eat until the goal is reached
    Bonus = 1,  // whatever is eaten pays coins
};

}  // namespace game
