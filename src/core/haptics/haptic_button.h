#pragma once

#include "core/game.h"
#include "engine/audio/haptics.h"

namespace game {

// Vibrates when the button on its object is clicked.
class HapticButton : public Component {
    void OnCreate() override;
    void Validate(Faults& faults) const override;

    HapticPreset hapticType = HapticPreset::Selection;

    AUTHORED(HapticButton, Component, hapticType);
};

}  // namespace game
