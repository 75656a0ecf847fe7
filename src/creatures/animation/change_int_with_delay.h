#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

struct ChangeIntWithDelayInfo {
    std::string intName;
    int minEnableValue = 0;
    int maxEnableValue = 0;  // included
    int disableValue = 0;
    MinMaxValue delayToEnable;
    MinMaxValue delayToDisable;

    RECORD(intName, minEnableValue, maxEnableValue, disableValue, delayToEnable, delayToDisable);
};

// Switches a whole-number parameter to a random value and back for ever, at two intervals that it draws once.
class ChangeIntWithDelay : public Component {
    void OnStart() override;
    void SetValue(int value);

    Handle<Animator> animator;
    ChangeIntWithDelayInfo changeIntWithDelayInfo;

    AUTHORED(ChangeIntWithDelay, Component, animator, changeIntWithDelayInfo);
};

}  // namespace game
