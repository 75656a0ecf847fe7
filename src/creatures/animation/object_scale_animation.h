#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace game {

struct AnimationInfo;

// Shows and hides an object of the world by its scale.
class ObjectScaleAnimation : public BaseAnimation {
    void OnStart() override;
    void PlayShow(const AnimationInfo& info, Action callback) override;
    void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) override;

    bool isNeedHideOnAwake = false;
    bool isNeedShowOnAwake = false;
    float endScale = 1.f;

    AUTHORED(ObjectScaleAnimation, BaseAnimation, isNeedHideOnAwake, isNeedShowOnAwake, endScale);
};

}  // namespace game
