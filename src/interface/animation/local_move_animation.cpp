/*
 * Slides an element between two anchored positions, beginPosition for hidden and endPosition for
 * shown. OnCreate or ReCalculatePositions measures both from where the element stands, and the two
 * plays then only move it towards one or the other. PlayedShiftAt works out the same movement as
 * plain arithmetic, without touching the element.
 */
#include "interface/animation/local_move_animation.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(LocalMoveAnimation);
REGISTER(LocalMoveRelativeParentSizeUIAnimation);

void LocalMoveAnimation::OnCreate() {
    TakeOverLoopAnimations();
    uiRect = Owner().GetComponent<UiRect>();
    if (!uiRect) return;
    MeasurePositions(1.f);
    if (setInBegin) uiRect->SetAnchoredPosition(beginPosition);
}

// An element at (100, 0) with offset (0, -200) and factor 1 gets the end (100, 0) and the begin
// (100, -200). The current place is read here, so call it before anything moves the element.
void LocalMoveAnimation::MeasurePositions(float factor) {
    endPosition = uiRect->AnchoredPosition() * factor;
    beginPosition = endPosition + offset * factor;
}

void LocalMoveAnimation::ReCalculatePositions() {
    if (!uiRect) return;
    MeasurePositions(1.f);
    // This branch moves the element by the offset, so a second call without placing it anew would
    // shift it once more.
    if (setInBegin) {
        uiRect->SetAnchoredPosition(beginPosition);
    } else {
        // An element at (0, 0) with offset (0, 300) now has the begin (0, 0) and the end (0, 300).
        std::swap(beginPosition, endPosition);
    }
}

Vector2 LocalMoveAnimation::PlayedShiftAt(float seconds) const {
    const auto progress = [](const AnimationInfo& info, float time) {
        // The clamp holds the start value during the delay and the final value afterwards. A
        // duration of zero counts as finished, which avoids dividing by it.
        return info.curve.Evaluate(info.duration > 0.f ? Clamp01((time - info.delay) / info.duration) : 1.f);
    };
    const Vector2 hidden = setInBegin ? offset : Vector2(0.f);
    const Vector2 shown = setInBegin ? Vector2(0.f) : offset;
    if (!IsShowUsed()) return hidden;
    // With offset (0, 300), setInBegin off, a linear curve, delay 0.5 and duration 1, one second
    // gives progress 0.5 and a shift of (0, 150). Without a hide the show's final value holds from
    // then on.
    if (seconds < ShowTime() || !IsHideUsed())
        return LerpUnclamped(hidden, shown, progress(ShowUiAnimationInfo(), seconds));
    // The hide has its own clock, which starts when the show time is over.
    return LerpUnclamped(shown, hidden, progress(HideUiAnimationInfo(), seconds - ShowTime()));
}

void LocalMoveAnimation::PlayShow(const AnimationInfo& info, Action callback) {
    if (!uiRect) return;
    Stop();
    if (setInBegin) uiRect->SetAnchoredPosition(beginPosition);
    SetInfo(UiTweens::Move(*uiRect, endPosition, info.duration), info)
        .OnComplete(RestartLoopsThen(std::move(callback)));
}

void LocalMoveAnimation::PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) {
    if (!uiRect) return;
    Stop();
    StopLoopAnimations();
    SetInfo(UiTweens::Move(*uiRect, beginPosition, info.duration), info).OnComplete(std::move(callback));
    if (isImmediately) Tweens::Complete(this, /*withCallbacks=*/false);
}

void LocalMoveRelativeParentSizeUIAnimation::OnCreate() {
    TakeOverLoopAnimations();
    uiRect = Owner().GetComponent<UiRect>();
    if (!uiRect) return;
    const UiRect* parent = uiRect->ParentRect();
    // A 1080 by 1920 parent gives factor 1, and 1080 by 2340 gives about 1.22. A missing parent or
    // one without width falls back to 1.
    MeasurePositions(parent && parent->Width() > 0.f ? parent->Height() / parent->Width() / DEFAULT_DESOLUTION : 1.f);
}

}  // namespace game
