/*
 * Writes the curve values handed out by the base loop to the alpha of a graphic.
 */
#include "interface/animation/loops/loop_fade_animation.h"

#include "engine/ui/graphic.h"

namespace game {

REGISTER(LoopFadeAnimation);
REGISTER(WhiteningUiAnimation);

void LoopFadeAnimation::BeginPass() {
    // Looked up on the first pass and then kept.
    if (!graphic) graphic = Owner().GetComponent<Graphic>();
}

void LoopFadeAnimation::Apply(float curveValue) {
    // A curve value of 0.5 with beginFade 0.8 gives alpha 0.4.
    graphic->SetAlpha(curveValue * beginFade);
}

void WhiteningUiAnimation::Apply(float curveValue) {
    whiteningImage->SetAlpha(curveValue);
}

}  // namespace game
