#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace game {

struct ChangeAnimationWithDelayInfo {
    std::string animationIdleName;
    std::string nextAnimationName;
    MinMaxValue delayToEnableNextAnimation;
    MinMaxValue delayToDisableAnimation;

    RECORD(animationIdleName, nextAnimationName, delayToEnableNextAnimation, delayToDisableAnimation);
};

// Plays an idle clip and another one in turns, each for a random time.
class ChangeAnimationWithDelay : public Component {
    void OnStart() override { PlayNext(); }
    void OnUpdate() override;
    void PlayNext();

    Handle<ClipPlayer> animationClip;
    ChangeAnimationWithDelayInfo changeAnimationWithDelayInfo;

    bool isNextIdle = true;
    float currentDelay = 0.f;
    float neededDelay = 0.f;

    AUTHORED(ChangeAnimationWithDelay, Component, animationClip, changeAnimationWithDelayInfo);
};

}  // namespace game
