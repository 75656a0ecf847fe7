#pragma once

#include "core/game.h"

namespace game {

class CreatureChunk;

// Where the key appears, a piece of a ring ahead of the player, and how it looks there.
struct KeyZoneSpawnInfo {
    float innerSphereRadius = 0.f;
    float outerSphereRadius = 0.f;
    int innerAngle = 0;  // degrees to each side
    bool isNeedAutoGiveKey = false;
    Vector3 scale;
    bool disableAnimator = false;
    float yPositionOffset = 0.f;                      // above the player
    float yPositionOffsetForPregeneratedPoint = 0.f;  // above a tile's key point

    RECORD(innerSphereRadius, outerSphereRadius, innerAngle, isNeedAutoGiveKey, scale, disableAnimator, yPositionOffset,
           yPositionOffsetForPregeneratedPoint);
};

// A chunk that may show a key.
struct KeySpawnInfoByLevel {
    Handle<CreatureChunk> chunk;
    bool isNeedOverrideKeySpawnInfo = false;
    KeyZoneSpawnInfo keyZoneSpawnInfo;

    RECORD(chunk, isNeedOverrideKeySpawnInfo, keyZoneSpawnInfo);
};

}  // namespace game
