/*
 * Declares a component that scales its object by itself at the start or when told to.
 */
#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "interface/animation/animation_info.h"

namespace game {

// Grows or shrinks its object to a random size.
class ScaleOverLifetime : public Component {
public:
    void StartScale();

private:
    void OnStart() override;

    // When false, the object keeps its own scale and startScale is not read.
    bool isNeedOverrideStartScale = false;
    MinMaxValue startScale;
    bool isScaleOnStart = false;
    // Drawn anew at each StartScale.
    MinMaxValue endScale;
    AnimationInfo scaleAnimationInfo;

    AUTHORED(ScaleOverLifetime, Component, isNeedOverrideStartScale, startScale, isScaleOnStart, endScale,
             scaleAnimationInfo);
};

}  // namespace game
