/*
 * Scales the element evenly on all axes by the curve value times beginScale.
 */
#include "interface/animation/loops/loop_scale_button_animation.h"

namespace game {

REGISTER(LoopScaleButtonAnimation);

void LoopScaleButtonAnimation::Apply(float curveValue) {
    Owner().SetLocalScale(Vector3(curveValue * beginScale));
}

}  // namespace game
