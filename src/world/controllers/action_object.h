#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace game {

class Player;

// The name is that of the player's animation trigger.
enum class ObjectActionType { None, Tilt, Hit };

// Stops the player for a short action, the first time that it is touched.
class ActionObject : public Component {
public:
    static constexpr float NEVER_RELEASE = -1.f;

private:
    void OnStart() override;
    void Creature_OnCollision(Collider& other);

    ObjectActionType objectActionType = ObjectActionType::None;
    AnimationInfo rotatePlayerAnimationInfo;
    Handle<Collider> collisionTriggerCollider;
    float delayToStop = 0.2f;  // seconds, or NEVER_RELEASE

    Handle<Player> currentPlayer;
    bool isUsed = false;

    AUTHORED(ActionObject, Component, objectActionType, rotatePlayerAnimationInfo, collisionTriggerCollider,
             delayToStop);
};

}  // namespace game
