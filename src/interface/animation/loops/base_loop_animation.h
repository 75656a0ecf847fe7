#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace game {

// Repeats a movement of an element until it is stopped.
class BaseLoopAnimation : public Component {
public:
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;

    bool IsAnimationStopped() const { return isAnimationStopped; }
    // Whether a show animation on the same object may start it again.
    bool CanStartByOtherAnimation() const { return canStartByOtherAnimation; }

protected:
    bool beginOnStart = true;
    bool isAnimationStopped = false;

private:
    bool canStartByOtherAnimation = true;

    AUTHORED(BaseLoopAnimation, Component, beginOnStart, canStartByOtherAnimation);
};

// A loop that waits for its delay, runs once along its curve, and begins anew. A stop leaves the element as it is.
class CurveLoopAnimation : public BaseLoopAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void OnStart() override;

    virtual Routine Loop();
    virtual const AnimationInfo& Timing() const = 0;
    virtual void BeginPass() {}
    virtual void Apply(float curveValue) = 0;

private:
    AUTHORED(CurveLoopAnimation, BaseLoopAnimation);
};

}  // namespace game
