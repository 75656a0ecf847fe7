#pragma once

#include "core/game.h"

namespace game {

// Settings of one feature of a level, found through CreatureChunk::GetChunkComponent().
class BaseChunkComponent : public Component {
public:
    virtual bool IsAvailable() const { return true; }

    AUTHORED(BaseChunkComponent, Component);
};

}  // namespace game
