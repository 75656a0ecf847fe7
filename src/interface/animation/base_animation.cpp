/*
 * Starts the show and hide of one animation or a whole list, leaving the actual motion to PlayShow
 * and PlayHide of the derived class. Show and Hide first check that their direction is in use,
 * then record the state and pass on the timing and callback. Loop animations taken over from the
 * same object are stopped, and started again by the step from RestartLoopsThen.
 */
#include "interface/animation/base_animation.h"

#include "interface/animation/loops/base_loop_animation.h"

namespace game {

void BaseAnimation::Show(Action callback) {
    if (!useShow) return;
    isShow = true;
    PlayShow(showUiAnimationInfo, std::move(callback));
}

void BaseAnimation::Hide(bool isImmediately, Action callback) {
    if (!useHide) return;
    isShow = false;
    PlayHide(HideUiAnimationInfo(), isImmediately, std::move(callback));
}

void BaseAnimation::Play() {
    Show([this] { Hide(); });
}

void BaseAnimation::TakeOverLoopAnimations() {
    const auto found = Owner().GetComponents<BaseLoopAnimation>();
    loopAnimations.emplace(found.begin(), found.end());
    StopLoopAnimations();
}

void BaseAnimation::StopLoopAnimations() {
    if (!loopAnimations) return;
    for (BaseLoopAnimation* loop : *loopAnimations) {
        if (loop) loop->StopAnimation();
    }
}

Action BaseAnimation::RestartLoopsThen(Action callback) {
    return [this, callback = std::move(callback)] {
        // Without a takeover the list counts as empty and only the callback runs. Loops that are
        // gone, disabled, already running or unwilling are passed over.
        for (BaseLoopAnimation* loop : loopAnimations.value_or(std::vector<Handle<BaseLoopAnimation>>())) {
            if (loop && loop->IsEnabled() && loop->CanStartByOtherAnimation() && loop->IsAnimationStopped()) {
                loop->StartAnimation();
            }
        }
        if (callback) callback();
    };
}

void BaseAnimationExtensions::Show(const AnimationList& list, Action callback) {
    // On a tie the first of the longest gets the callback.
    const auto longest =
        std::ranges::max_element(list, {}, [](const auto& animation) { return animation->ShowTime(); });
    for (auto animation = list.begin(); animation != list.end(); ++animation) {
        (*animation)->Show(animation == longest ? callback : Action());
    }
}

float BaseAnimationExtensions::Hide(const AnimationList& list, bool isImmediately, Handle<Object> owner,
                                    Action callback) {
    float longest = 0.f;
    for (const auto& animation : list) {
        animation->Hide(isImmediately);
        // Immediate hides add no time. Otherwise, hides of 0.2 and 0.5 seconds give 0.5.
        if (!isImmediately) longest = std::max(longest, animation->HideTime());
    }
    if (callback) Tweens::Sequence(owner).Interval(longest).Call(std::move(callback)).Id(nullptr);
    return longest;
}

void BaseAnimationExtensions::Play(const AnimationList& list) {
    for (const auto& animation : list) animation->Play();
}

}  // namespace game
