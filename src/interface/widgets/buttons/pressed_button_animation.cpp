/*
 * Shrinks the button under the finger and brings it back on release. A looping scale animation on
 * the same object is stopped at the press and restarted only once the release tween is complete.
 */
#include "interface/widgets/buttons/pressed_button_animation.h"

#include "engine/tween/tweens.h"
#include "interface/animation/loops/loop_scale_button_animation.h"

namespace game {

REGISTER(PressedButtonAnimation);

void PressedButtonAnimation::SetIsAnimationLocked(bool isLocked) {
    isAnimationLocked = isLocked;
    // Stops a press or release in progress; later pointer events are ignored while locked.
    if (isLocked) Tweens::Kill(this);
}

void PressedButtonAnimation::OnPointerDown(const PointerEvent&) {
    if (isAnimationLocked) return;
    if (auto* pulse = Owner().GetComponent<LoopScaleButtonAnimation>()) pulse->StopAnimation();
    ScaleTo(pressedDownScale, pressedAnimationInfo);
}

void PressedButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (isAnimationLocked) return;
    ScaleTo(1.f, unpressedAnimationInfo).OnComplete([this] {
        if (auto* pulse = Owner().GetComponent<LoopScaleButtonAnimation>()) pulse->StartAnimation();
    });
}

Tween PressedButtonAnimation::ScaleTo(float scale, const AnimationInfo& info) {
    // One id serves both directions, so a new press replaces a running release and the loop does
    // not restart under the finger.
    Tweens::Kill(this);
    return info.Setup(Tweens::Scale(Owner(), scale, info.duration), this);
}

void PressedButtonAnimation::Validate(Faults& faults) const {
    faults.Require(pressedDownScale > 0.f, "pressedDownScale must be above 0, or the button vanishes under the finger");
}

}  // namespace game
