#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

// Fits missions to the level. A chunk on which missions run carries one.
class MissionComponent : public BaseChunkComponent {
public:
    float missionCreatureScale = 1.f;
    float missionDifficultyMultiplier = 1.f;
    bool isOverridingMissionTime = false;
    float missionTime = 0.f;  // seconds
    bool isOverridingMaxSpecialCreatures = false;
    int maxSpecialCreatures = 1;

    AUTHORED(MissionComponent, BaseChunkComponent, missionCreatureScale, missionDifficultyMultiplier,
             isOverridingMissionTime, missionTime, isOverridingMaxSpecialCreatures, maxSpecialCreatures);
};

}  // namespace game
