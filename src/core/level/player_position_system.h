#pragma once

#include "core/game.h"

namespace game {

class Creature;
class CreatureChunk;
class Player;

// Tells hunters and spawners where the player is. A form with many bodies answers each of them differently.
class PlayerPositionSystem : public Component {
public:
    virtual void Initialize(CreatureChunk& chunk, Player& player);
    // The requester may be none.
    virtual Vector3 GetPosition(const Creature* requester) const;

protected:
    Handle<SceneObject> playerTransform;

    AUTHORED(PlayerPositionSystem, Component);
};

}  // namespace game
