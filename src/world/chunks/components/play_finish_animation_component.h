#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

// Lets the player's creature celebrate when the level is won. Times are in seconds.
class PlayFinishAnimationComponent : public BaseChunkComponent {
public:
    bool sendCompleteLevelEvent = false;
    float delayBeforeFinishAnimation = 0.f;
    bool isNeedDisableObjectInArm = false;
    float delayToDisableObjectInArmAfterFinish = 0.f;

    AUTHORED(PlayFinishAnimationComponent, BaseChunkComponent, sendCompleteLevelEvent, delayBeforeFinishAnimation,
             isNeedDisableObjectInArm, delayToDisableObjectInArmAfterFinish);
};

}  // namespace game
