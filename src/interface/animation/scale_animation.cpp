/*
 * Scales the element between beginScale and endScale. Both kinds of hide share Shrink and differ
 * in when they stop the loop animations; both kinds of show share PlayShow and differ in
 * StartsShowFromBegin.
 */
#include "interface/animation/scale_animation.h"

namespace game {

REGISTER(ScaleAnimation);
REGISTER(ScaleAnimationExtended);

void ScaleAnimation::OnCreate() {
    TakeOverLoopAnimations();
    // An element already told to show keeps its scale.
    if (setInBegin && !IsShow()) Owner().SetLocalScale(Vector3(beginScale));
}

void ScaleAnimation::PlayShow(const AnimationInfo& info, Action callback) {
    Stop();
    // Otherwise the show grows on from the current scale, for instance from halfway through a
    // hide.
    if (StartsShowFromBegin()) Owner().SetLocalScale(Vector3(beginScale));
    SetInfo(Tweens::Scale(Owner(), endScale, info.duration), info).OnComplete(RestartLoopsThen(std::move(callback)));
}

void ScaleAnimation::PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) {
    Stop();
    if (!HasTakenOverLoopAnimations()) return;
    // The loops go on during the delay and stop when it is over. This is scheduled before Shrink,
    // which may complete the tweens of this object at once.
    Tweens::After(this, info.delay, [this] { StopLoopAnimations(); });
    Shrink(info, isImmediately, std::move(callback));
}

void ScaleAnimation::Shrink(const AnimationInfo& info, bool isImmediately, Action callback) {
    SetInfo(Tweens::Scale(Owner(), beginScale, info.duration), info).OnComplete(std::move(callback));
    if (isImmediately) Tweens::Complete(this);
}

void ScaleAnimationExtended::PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) {
    Stop();
    // Here the loops end before the delay begins.
    StopLoopAnimations();
    Shrink(info, isImmediately, std::move(callback));
}

}  // namespace game
