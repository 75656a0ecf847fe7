#pragma once

#include "core/game.h"

namespace game {

class BaseChunk;

// Decides which chunks a generator may lay. Every chunk qualifies.
class GeneratorHelper : public Component {
public:
    static bool IsChunkForGenerator(const BaseChunk&) { return true; }

    AUTHORED(GeneratorHelper, Component);
};

}  // namespace game
