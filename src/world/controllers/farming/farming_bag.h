#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/object_in_arm.h"

namespace game {

// The sack that swells on the farmer's back as the harvest comes in.
class FarmingBag : public ObjectInArm {
public:
    void Hide(bool isImmediately);
    // From its authored size at 0 to its largest at 1.
    void SetCompletion(float percentage) { SetScaleAnimated(Lerp(initialScale, maxScale, percentage)); }
    void SetScaleAnimated(float scale);
    // As it was at the start.
    void Empty();

private:
    void OnCreate() override;

    bool isNeedHideOnStart = true;
    float maxScale = 0.f;
    AnimationInfo collectAnimationInfo;
    AnimationInfo hideAnimationInfo;

    float initialScale = 1.f;

    AUTHORED(FarmingBag, ObjectInArm, isNeedHideOnStart, maxScale, collectAnimationInfo, hideAnimationInfo);
};

}  // namespace game
