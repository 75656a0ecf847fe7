#pragma once

#include "core/game.h"
#include "engine/audio/haptics.h"

namespace game {

// Lets the player feel kills and breaking things.
class HapticsController : public Component {
    void OnCreate() override;

    HapticPreset enemyDestroyedHapticType{};
    HapticPreset breakingRockHapticType{};
    HapticPreset breakingTreeHapticType{};

    AUTHORED(HapticsController, Component, enemyDestroyedHapticType, breakingRockHapticType, breakingTreeHapticType);
};

}  // namespace game
