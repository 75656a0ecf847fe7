#pragma once

#include "core/game.h"
#include "core/level/player_position_system.h"

namespace game {

class Creature;
class CreatureChunk;
class CrowdManager;
class Player;

// Sends each enemy after the pawn nearest to it, and none after any until the crowd has moved.
class CrowdPlayerPositionSystem : public PlayerPositionSystem {
public:
    static constexpr float FAR_POSITION_MULTIPLY = 1000.f;

    void Initialize(CreatureChunk& chunk, Player& player) override;
    Vector3 GetPosition(const Creature* requester) const override;

private:
    void OnCreate() override;
    void GameWindow_OnJoystick(Vector2 input);

    Handle<CrowdManager> crowdManager;
    bool isInitialized = false;

    AUTHORED(CrowdPlayerPositionSystem, PlayerPositionSystem);
};

}  // namespace game
