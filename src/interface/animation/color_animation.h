#pragma once

#include "interface/animation/base_animation.h"

namespace game {

// Blends the element's graphic between its own colour and another.
class ColorAnimation : public BaseAnimation {
    void OnCreate() override;
    void PlayShow(const AnimationInfo& info, Action callback) override;
    void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) override;
    void BlendTo(const Color& target, const AnimationInfo& info, Action callback);
    void Validate(Faults& faults) const override;

    Color color;
    bool isEndColor = false;  // `color` is the shown colour rather than the hidden one

    Color startColor;
    Color endColor;

    AUTHORED(ColorAnimation, BaseAnimation, color, isEndColor);
};

}  // namespace game
