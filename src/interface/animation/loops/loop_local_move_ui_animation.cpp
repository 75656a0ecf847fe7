/*
 * Offsets the element along the curve, measured from where it stood when the pass began.
 */
#include "interface/animation/loops/loop_local_move_ui_animation.h"

#include "engine/ui/ui_rect.h"

namespace game {

REGISTER(LoopLocalMoveUiAnimation);

void LoopLocalMoveUiAnimation::BeginPass() {
    uiRect = Owner().GetComponent<UiRect>();
    beginPosition = uiRect->AnchoredPosition();
}

void LoopLocalMoveUiAnimation::Apply(float curveValue) {
    uiRect->SetAnchoredPosition(beginPosition + offset * curveValue);
}

void LoopLocalMoveUiAnimation::Validate(Faults& faults) const {
    // With offset (10, 0) and a curve that ends at 0.5, the element would move on by 5 every pass.
    faults.Require(animationInfo.curve.Evaluate(1.f) == 0.f, "the curve must end at 0, or the element drifts away");
}

}  // namespace game
