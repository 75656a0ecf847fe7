#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "engine/tween/tween.h"

namespace game {

// The timing of one animation, in seconds.
struct AnimationInfo {
    bool isRandomDelay = false;
    MinMaxValue minMaxDelay;
    float delay = 0.f;
    float duration = 0.2f;
    Curve curve = Curve::Linear();
    bool isNeedIgnoreTimeScale = false;

    // Gives a tween, made with `duration`, the rest of these settings and its id.
    Tween Setup(Tween tween, Handle<Object> id) const {
        const float wait = isRandomDelay ? minMaxDelay.RandomValue() : delay;
        return tween.Delay(wait).Ease(curve).Id(id).IgnoreTimeScale(isNeedIgnoreTimeScale);
    }

    RECORD(isRandomDelay, minMaxDelay, delay, duration, curve, isNeedIgnoreTimeScale);
};

}  // namespace game
