/*
 * Fades a set of graphics between beginAlpha and endAlpha. Each play starts one tween per graphic
 * and hands all of them the same action, which is built for as many reports as there are graphics.
 * Hiding also stops the loop animations and may disable the graphics; showing enables them again
 * and restarts the loops.
 */
#include "interface/animation/fade_animation.h"

#include "engine/ui/ui.h"
#include "interface/animation/after_all.h"

namespace game {

REGISTER(FadeAnimation);

const std::vector<Handle<Graphic>>& FadeAnimation::Graphics() {
    // An own graphic that is found is kept in the list, so later calls skip the lookup.
    if (Graphic* own = graphics.empty() ? Owner().GetComponent<Graphic>() : nullptr) graphics.emplace_back(own);
    return graphics;
}

void FadeAnimation::OnCreate() {
    TakeOverLoopAnimations();
    if (!setInBegin || IsShow()) return;
    for (const auto& graphic : Graphics()) {
        graphic->SetAlpha(beginAlpha);
        // Enabled whatever isNeedEnableComponent says, because with that flag off PlayShow would
        // leave a disabled graphic unseen.
        graphic->SetEnabled(true);
    }
}

void FadeAnimation::PlayShow(const AnimationInfo& info, Action callback) {
    const Action oneIsShown = AfterAll(Graphics().size(), RestartLoopsThen(std::move(callback)));
    for (const auto& graphic : Graphics()) {
        if (isNeedEnableComponent) graphic->SetEnabled(true);
        SetInfo(UiTweens::Fade(*graphic, endAlpha, info.duration), info).OnComplete(oneIsShown);
    }
}

void FadeAnimation::PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) {
    const Action oneIsHidden = AfterAll(Graphics().size(), std::move(callback));
    for (const auto& graphic : Graphics()) {
        SetInfo(UiTweens::Fade(*graphic, beginAlpha, info.duration), info).OnComplete([this, graphic, oneIsHidden] {
            // A show that began meanwhile must not find its graphic switched off.
            if (!IsShow()) StopLoopAnimations();
            if (!IsShow() && isNeedEnableComponent) graphic->SetEnabled(false);
            // Reported even when a show has begun, so the count is always completed.
            oneIsHidden();
        });
    }
    // Must follow the loop that creates the fades. The callbacks are wanted here, as they do the
    // disabling.
    if (isImmediately) Tweens::Complete(this);
}

}  // namespace game
