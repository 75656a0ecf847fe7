#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "core/math/min_max_vector3.h"

namespace game {

// The authored settings of the behaviour states. Times are in seconds and distances in world units.
struct BaseBehaviourInfo {
    bool isOverridingSpeed = false;
    float overrideSpeed = 0.f;

    RECORD(isOverridingSpeed, overrideSpeed);
};

struct IdleStateInfo : BaseBehaviourInfo {
    MinMaxValue minMaxChangeDirectionDuration;
    MinMaxVector3 minMaxMovement;
    float distanceToPursuit = 0.f;

    DERIVED_RECORD(BaseBehaviourInfo, minMaxChangeDirectionDuration, minMaxMovement, distanceToPursuit);
};

struct HunterStateInfo : BaseBehaviourInfo {
    MinMaxValue minMaxWaitTime;
    float distanceForStopPursuit = 0.f;
    float maxDistanceFromArea = 0.f;
    float randomDirectionBlend = 0.f;  // 0 heads straight for the player

    DERIVED_RECORD(BaseBehaviourInfo, minMaxWaitTime, distanceForStopPursuit, maxDistanceFromArea,
                   randomDirectionBlend);
};

struct FlockStateInfo : BaseBehaviourInfo {
    float distanceForEscape = 0.f;
    MinMaxVector3 minMaxMovement;
    MinMaxValue minMaxChangeDirectionInFlock;
    float maxDistanceFromArea = 10.f;
    float lerpCoefficient = 0.f;  // 1 heads straight for the flock's point

    DERIVED_RECORD(BaseBehaviourInfo, distanceForEscape, minMaxMovement, minMaxChangeDirectionInFlock,
                   maxDistanceFromArea, lerpCoefficient);
};

struct EscapeInfo : BaseBehaviourInfo {
    MinMaxVector3 minMaxMovement;
    MinMaxValue minMaxWaitTime;
    float lerpCoefficient = 0.f;  // 1 heads straight away from the player
    float distanceForIdle = 0.f;
    float maxDistanceFromArea = 0.f;  // the flock's

    DERIVED_RECORD(BaseBehaviourInfo, minMaxMovement, minMaxWaitTime, lerpCoefficient, distanceForIdle);
};

struct NavMeshIdleStateInfo : BaseBehaviourInfo {
    MinMaxValue minMaxWaitTime;
    int healthForNoAggro = 0;  // with more health it chases the player, otherwise it flees
    float distanceForPursuit = 0.f;
    float distanceForEscape = 0.f;
    float maxDistanceFromArea = 0.f;

    DERIVED_RECORD(BaseBehaviourInfo, minMaxWaitTime, healthForNoAggro, distanceForPursuit, distanceForEscape,
                   maxDistanceFromArea);
};

struct NavMeshPursuitInfo : BaseBehaviourInfo {
    MinMaxValue minMaxWaitTime;
    int healthForNoAggro = 0;
    float pursuitDistance = 0.f;  // these two follow from the idle settings
    float maxDistanceFromArea = 0.f;

    DERIVED_RECORD(BaseBehaviourInfo, minMaxWaitTime, healthForNoAggro);
};

struct NavMeshEscapeInfo : BaseBehaviourInfo {
    MinMaxValue minMaxWaitTime;
    float movementDistance = 0.f;
    bool runOnlyToSpecificDirection = false;
    Vector3 directionToRun;
    float allowedRandomAngleToThisDirection = 0.f;
    float distanceForIdle = 0.f;  // these two follow from the idle settings
    float maxDistanceFromArea = 0.f;

    DERIVED_RECORD(BaseBehaviourInfo, minMaxWaitTime, movementDistance, runOnlyToSpecificDirection, directionToRun,
                   allowedRandomAngleToThisDirection);
};

struct EndLevelHideInfo : BaseBehaviourInfo {
    float hideTime = 0.f;
    float blendCoefficient = 0.f;  // 0 heads straight away from the player
    Handle<SceneObject> playerTransform;

    DERIVED_RECORD(BaseBehaviourInfo, hideTime, blendCoefficient);
};

struct NavMeshEndLevelHideInfo : BaseBehaviourInfo {
    float hideMovement = 0.f;

    DERIVED_RECORD(BaseBehaviourInfo, hideMovement);
};

}  // namespace game
