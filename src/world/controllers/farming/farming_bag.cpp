/*
 * Shows progress through the bag's scale alone. Each change first kills the running tween, so that
 * growing and hiding do not pull against each other.
 */
#include "world/controllers/farming/farming_bag.h"

#include "engine/tween/tweens.h"

namespace game {

REGISTER(FarmingBag);

void FarmingBag::OnCreate() {
    // Has to be read before Empty, which sets the scale to zero.
    initialScale = Owner().LocalScale().x;
    Empty();
}

void FarmingBag::Empty() {
    Hide(true);
    if (!isNeedHideOnStart) Owner().SetLocalScale(Vector3(initialScale));
}

void FarmingBag::Hide(bool isImmediately) {
    Tweens::Kill(this);
    if (isImmediately) return Owner().SetLocalScale(ZERO);
    hideAnimationInfo.Setup(Tweens::Scale(Owner(), 0.f, hideAnimationInfo.duration), this);
}

void FarmingBag::SetScaleAnimated(float scale) {
    Tweens::Kill(this);
    collectAnimationInfo.Setup(Tweens::Scale(Owner(), scale, collectAnimationInfo.duration), this);
}

}  // namespace game
