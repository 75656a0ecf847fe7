/*
 * Tweens the owner's scale to endScale for showing and to zero for hiding. Both stop the running
 * animation first, so that two tweens do not pull at one scale.
 */
#include "creatures/animation/object_scale_animation.h"

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "interface/animation/animation_info.h"

namespace game {

REGISTER(ObjectScaleAnimation);

void ObjectScaleAnimation::OnStart() {
    // With both flags set, the object starts at zero and grows from there.
    if (isNeedHideOnAwake) Owner().SetLocalScale(ZERO);
    if (isNeedShowOnAwake) Show();
}

void ObjectScaleAnimation::PlayShow(const AnimationInfo& info, Action callback) {
    Stop();
    SetInfo(Tweens::Scale(Owner(), endScale, info.duration), info).OnComplete(std::move(callback));
}

void ObjectScaleAnimation::PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) {
    Stop();
    const Tween shrink = SetInfo(Tweens::Scale(Owner(), 0.f, info.duration), info).OnComplete(std::move(callback));
    if (isImmediately) shrink.Complete();
}

}  // namespace game
