/*
 * Builds the finger's moves from tweens that take their scales, timing and curves from two scale
 * animations. Tap and Drag keep their sequence in the same tapSequence, so EndLoop ends whichever
 * of them runs.
 */
#include "meta/merge/tutorial/finger_hint.h"

#include "interface/animation/scale_animation.h"
#include "meta/merge/board/board_view.h"

namespace game {

namespace {

Tween ScaleStep(ScaleAnimation& animation, float scale, const AnimationInfo& timing) {
    return Tweens::Scale(animation.Owner(), scale, timing.duration).Delay(timing.delay).Ease(timing.curve);
}

Tween ShowStep(ScaleAnimation& animation) {
    return ScaleStep(animation, animation.EndScale(), animation.ShowUiAnimationInfo());
}

Tween HideStep(ScaleAnimation& animation) {
    return ScaleStep(animation, animation.BeginScale(), animation.HideUiAnimationInfo());
}

}  // namespace

void FingerHint::Reset() {
    // Both the sequence and the show animation end before the scales are set, or they could
    // overwrite them on a later frame.
    EndLoop();
    fingerShowAnimation->Stop();
    fingerShowAnimation->Owner().SetLocalScale(ZERO);
    fingerTapAnimation->Owner().SetLocalScale(ONE);
}

void FingerHint::Tap(Object& owner, const SceneObject& target, Action onTap) {
    tutorialFinger->SetPosition(target.Position());
    // The loop is made in the callback, so tapSequence is not set while the finger still appears.
    // WhileAlive guards the captured owner, which may be gone by then.
    fingerShowAnimation->Show(owner.WhileAlive([this, &owner, onTap = std::move(onTap)] {
        tapSequence = Tweens::Sequence(owner)
                          .Append(ShowStep(*fingerTapAnimation))
                          .Call(onTap)
                          .Append(HideStep(*fingerTapAnimation))
                          .Loops(Tween::ENDLESS);
    }));
}

void FingerHint::Drag(Object& owner, const SceneObject& from, const SceneObject& to, Action onComplete) {
    // Leaves the finger at zero scale, from which the first step grows it.
    Reset();
    // Slots lie in the board's space and need converting, while Tap takes its target's position as
    // it is.
    tutorialFinger->SetPosition(BoardView::ToScreen(from.Position()));
    const Vector3 end = BoardView::ToScreen(to.Position());
    tapSequence = Tweens::Sequence(owner)
                      .Append(ShowStep(*fingerShowAnimation))
                      .Append(Tweens::Move(tutorialFinger, end, fingerMoveDuration).Ease(fingerMoveCurve))
                      .Append(HideStep(*fingerShowAnimation))
                      .Delay(moveDelay)
                      .OnComplete(std::move(onComplete));
}

void FingerHint::Stop(Action callback) {
    EndLoop();
    fingerShowAnimation->Hide(false, std::move(callback));
}

}  // namespace game
