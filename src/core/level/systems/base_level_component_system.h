#pragma once

#include "core/game.h"

namespace game {

class CreatureChunk;
class Level;
class Player;

// One rule of a level. The level initialises its systems, and ticks them each frame, in the order of its list.
class BaseLevelComponentSystem : public Component {
public:
    virtual void Initialize(CreatureChunk& chunk, Level& level);
    virtual void UpdateLevelComponent() {}

protected:
    Handle<CreatureChunk> creatureChunk;
    Handle<Level> currentLevel;
    Handle<Player> player;

    AUTHORED(BaseLevelComponentSystem, Component);
};

}  // namespace game
