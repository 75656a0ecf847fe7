/*
 * Subscribes to the player creature's collisions at the start and, on the first touch of the
 * chosen collider, stops the player, turns it here and fires its animation trigger. A delayed call
 * then releases it, unless the delay says never.
 */
#include "world/controllers/action_object.h"

#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/controllers/player_takeover.h"

namespace game {

REGISTER(ActionObject);

void ActionObject::OnStart() {
    const Level* level = LevelManager::Instance().CurrentLevel();
    currentPlayer = level ? level->GetPlayer() : nullptr;
    if (currentPlayer) currentPlayer->GetCreature().OnCollision.Add(this, &ActionObject::Creature_OnCollision);
}

void ActionObject::Creature_OnCollision(Collider& other) {
    if (isUsed || collisionTriggerCollider != &other) return;
    // Set before anything else and not cleared again, so later touches do nothing.
    isUsed = true;
    currentPlayer->ChangeMovementState(false);
    TurnPlayerTowards(*currentPlayer, Owner().Position(), rotatePlayerAnimationInfo, *this);
    currentPlayer->SetTriggerHash(EnumName(objectActionType));
    // An exact comparison works, as -1 has an exact float value and is meant as a marker, not as a
    // duration.
    if (delayToStop == NEVER_RELEASE) return;
    Tweens::Sequence(this).Interval(delayToStop).Call([this] { ReleasePlayer(*currentPlayer); }).BindTo(currentPlayer);
}

}  // namespace game
