/*
 * Draws one random number for all axes, both for the optional start scale and for the end scale.
 */
#include "creatures/effects/scale_over_lifetime.h"

#include "engine/tween/tweens.h"

namespace game {

REGISTER(ScaleOverLifetime);

void ScaleOverLifetime::OnStart() {
    // Set before the tween begins, or it would overwrite the tween's work.
    if (isNeedOverrideStartScale) Owner().SetLocalScale(Vector3(startScale.RandomValue()));
    if (isScaleOnStart) StartScale();
}

void ScaleOverLifetime::StartScale() {
    scaleAnimationInfo.Setup(Tweens::Scale(Owner(), endScale.RandomValue(), scaleAnimationInfo.duration), this);
}

}  // namespace game
