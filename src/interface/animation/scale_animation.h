#pragma once

#include "interface/animation/base_animation.h"

namespace game {

// Grows the element to show it, and shrinks it to hide it.
class ScaleAnimation : public BaseAnimation {
public:
    bool SetInBegin() const { return setInBegin; }
    float BeginScale() const { return beginScale; }
    float EndScale() const { return endScale; }

protected:
    void OnCreate() override;
    void PlayShow(const AnimationInfo& info, Action callback) override;
    void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) override;

    virtual bool StartsShowFromBegin() const { return setInBegin; }
    void Shrink(const AnimationInfo& info, bool isImmediately, Action callback);

private:
    bool setInBegin = false;  // starts out hidden
    float beginScale = 0.f;
    float endScale = 1.f;

    AUTHORED(ScaleAnimation, BaseAnimation, setInBegin, beginScale, endScale);
};

// A scale animation whose show can go on from the current scale, and whose hide stops the loops without delay.
class ScaleAnimationExtended : public ScaleAnimation {
    void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) override;
    bool StartsShowFromBegin() const override { return isSettingInBeginOnShow; }

    bool isSettingInBeginOnShow = false;

    AUTHORED(ScaleAnimationExtended, ScaleAnimation, isSettingInBeginOnShow);
};

}  // namespace game
