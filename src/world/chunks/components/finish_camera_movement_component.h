#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "interface/animation/animation_info.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

// The camera's move when the level is won. A bonus level has a set of its own.
class FinishCameraMovementComponent : public BaseChunkComponent {
public:
    bool sendCompleteLevelEvent = false;  // the level completes `delayBeforeFinishLevel` seconds after the move
    float delayBeforeFinishLevel = 0.f;

    bool isNeedOffsetLocationForFinish = false;
    Location cameraOffsetLocationForFinish;
    bool isNeedOverrideAnimationInfo = false;
    AnimationInfo animationInfo;
    bool isNeedRotateFaceToPlayer = true;

    bool isNeedOffsetLocationForFinishBonusLevel = false;
    Location cameraOffsetLocationForFinishBonusLevel;
    bool isNeedOverrideAnimationInfoBonus = false;
    AnimationInfo bonusAnimationInfo;
    bool isNeedRotateFaceToPlayerOnBonusLevel = false;

    AUTHORED(FinishCameraMovementComponent, BaseChunkComponent, sendCompleteLevelEvent, delayBeforeFinishLevel,
             isNeedOffsetLocationForFinish, cameraOffsetLocationForFinish, isNeedOverrideAnimationInfo, animationInfo,
             isNeedRotateFaceToPlayer, isNeedOffsetLocationForFinishBonusLevel, cameraOffsetLocationForFinishBonusLevel,
             isNeedOverrideAnimationInfoBonus, bonusAnimationInfo, isNeedRotateFaceToPlayerOnBonusLevel);
};

}  // namespace game
