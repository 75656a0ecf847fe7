/*
 * Shows its animations together, runs the callback once they cover the screen, then hides them. If
 * touches are to be disabled, they stay off from Play until the hiding has finished.
 */
#include "core/transitions/transition.h"

#include "engine/tween/tweens.h"
#include "interface/animation/base_animation.h"
#include "interface/windows/touch_manager.h"

namespace game {

REGISTER(Transition);

void Transition::Play(Action shownCallback) {
    if (isNeedDisableTouches) TouchManager::DisableInput(this);
    float coverTime = 0.f;
    for (const Handle<BaseAnimation>& animation : animations) {
        animation->Show();
        // The slowest animation decides: show times of 0.3 and 0.5 seconds give 0.5.
        coverTime = std::max(coverTime, animation->ShowTime());
    }
    Tweens::Sequence(this).Interval(coverTime).Call([this, shownCallback = std::move(shownCallback)] {
        if (shownCallback) Guarded(shownCallback);
        Uncover();
    });
}

void Transition::Uncover() {
    const float hideTime = BaseAnimationExtensions::Hide(animations, false);
    if (!isNeedDisableTouches) return;
    Tweens::Sequence(this).Interval(hideTime).Call([this] { TouchManager::EnableInput(this); });
}

void Transition::OnDestroy() {
    // Serves a destruction halfway through, before the sequence has given input back.
    TouchManager::EnableInput(this);
}

}  // namespace game
