#pragma once

#include "core/game.h"
#include "engine/tween/tweens.h"
#include "interface/animation/animation_info.h"

namespace game {

class BaseLoopAnimation;

// Takes one property of an element from its hidden state to its shown state and back.
// A direction that is switched off does nothing, and does not run its callback.
class BaseAnimation : public Component {
public:
    void Show(Action callback = {});
    void Hide(bool isImmediately = false, Action callback = {});
    void Stop() { Tweens::Kill(this); }
    // Shows, and then hides.
    void Play();
    bool IsShow() const { return isShow; }
    bool IsShowUsed() const { return useShow; }
    bool IsHideUsed() const { return useHide; }

    // Seconds, the delay included; a random delay counts as the fixed one.
    float ShowTime() const { return useShow ? showUiAnimationInfo.delay + showUiAnimationInfo.duration : 0.f; }
    float HideTime() const { return useHide ? HideUiAnimationInfo().delay + HideUiAnimationInfo().duration : 0.f; }
    float ShowDelay() const { return useShow ? showUiAnimationInfo.delay : 0.f; }
    float HideDelay() const { return useHide ? HideUiAnimationInfo().delay : 0.f; }
    void AddDelay(float addedDelay) { showUiAnimationInfo.delay += addedDelay; }
    const AnimationInfo& ShowUiAnimationInfo() const { return showUiAnimationInfo; }
    const AnimationInfo& HideUiAnimationInfo() const { return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo; }

protected:
    // `callback` may be empty.
    virtual void PlayShow(const AnimationInfo& info, Action callback) = 0;
    virtual void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) = 0;

    Tween SetInfo(Tween tween, const AnimationInfo& info) { return info.Setup(tween, this); }

    // The loop animations of the same object rest while the element is hidden.
    void TakeOverLoopAnimations();
    bool HasTakenOverLoopAnimations() const { return loopAnimations.has_value(); }
    void StopLoopAnimations();
    // A completion step that starts the loop animations again and then runs the callback.
    Action RestartLoopsThen(Action callback);

private:
    bool useShow = true;
    AnimationInfo showUiAnimationInfo;
    bool useHide = true;
    bool useAsShow = false;  // the hide takes the show's timing
    AnimationInfo hideUiAnimationInfo;

    bool isShow = false;
    std::optional<std::vector<Handle<BaseLoopAnimation>>> loopAnimations;

    AUTHORED(BaseAnimation, Component, useShow, showUiAnimationInfo, useHide, useAsShow, hideUiAnimationInfo);
};

using AnimationList = std::vector<Handle<BaseAnimation>>;

// The same operations on several animations at once.
class BaseAnimationExtensions {
public:
    // The callback goes to the longest show, so it never runs for an empty list.
    static void Show(const AnimationList& list, Action callback = {});
    // Returns the longest hide time. The callback runs after it, never inside this call, if `owner` still lives.
    static float Hide(const AnimationList& list, bool isImmediately = false, Handle<Object> owner = {},
                      Action callback = {});
    static void Play(const AnimationList& list);
};

}  // namespace game
