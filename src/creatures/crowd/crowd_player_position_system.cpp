/*
 * Tells each requester where to head. With the crowd in motion that is the living pawn nearest to
 * the requester; the base class's position serves when there is no requester, no manager or no
 * living pawn. Until the joystick first gives a nonzero input, a requester gets a point shifted
 * far along FORWARD instead. Initialize must run after the player's object has its CrowdManager,
 * since it looks the manager up once.
 */
#include "creatures/crowd/crowd_player_position_system.h"

#include "creatures/creature/creature.h"
#include "creatures/crowd/crowd_manager.h"
#include "creatures/crowd/crowd_pawn.h"
#include "creatures/player/player.h"
#include "interface/hud/game/game_window.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(CrowdPlayerPositionSystem);

void CrowdPlayerPositionSystem::OnCreate() {
    GameWindow::OnJoystick.Add(this, &CrowdPlayerPositionSystem::GameWindow_OnJoystick);
}

void CrowdPlayerPositionSystem::GameWindow_OnJoystick(Vector2 input) {
    if (Length(input) <= 0.f) return;
    // One real input is enough, so the handler removes itself; a zero input returns earlier and
    // leaves it listening.
    GameWindow::OnJoystick.Remove(this);
    isInitialized = true;
}

void CrowdPlayerPositionSystem::Initialize(CreatureChunk& chunk, Player& player) {
    PlayerPositionSystem::Initialize(chunk, player);
    crowdManager = player.Owner().GetComponent<CrowdManager>();
}

Vector3 CrowdPlayerPositionSystem::GetPosition(const Creature* requester) const {
    const Vector3 leader = PlayerPositionSystem::GetPosition(requester);
    if (!requester) return leader;
    const Vector3 from = requester->Owner().Position();
    if (!isInitialized) return leader + from + FORWARD * FAR_POSITION_MULTIPLY;
    const CrowdPawn* pawn = crowdManager ? crowdManager->GetClosestPawn(from) : nullptr;
    return pawn ? pawn->Owner().Position() : leader;
}

}  // namespace game
