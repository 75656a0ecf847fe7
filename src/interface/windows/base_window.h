#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"
#include "interface/windows/window_type.h"

namespace game {

// What an opener hands to a window. Windows that need more have a record of their own derived from this one.
struct BaseWindowInfo {
    virtual ~BaseWindowInfo() = default;

    std::function<void(bool isDestroyed)> onHided;  // when a hide has completed
    Action onShowed;                                // when the show has completed; never if a hide cuts it short
};

// A screen or popup. It plays its animations to come and go, and holds the input lock meanwhile.
// Tweens with the window as their id end when it starts to hide.
class BaseWindow : public Component {
public:
    static inline Event<BaseWindow&> OnHided;

    WindowType GetWindowType() const { return windowType; }

    // A window that was hidden without being destroyed comes back with the record that it had.
    virtual void Show(std::shared_ptr<BaseWindowInfo> screenInfo);
    // At the end, in this order: the lock is released, the destruction is requested, and then come `onComplete`,
    // OnHided and the record's `onHided`.
    virtual void Hide(Action onComplete = {}, bool isNeedDestroy = true);
    // Without animation.
    void Destroy();

    // Each starts as a copy of the authored list, and may be changed.
    AnimationList& ShowAnimations();
    AnimationList& HideAnimations();
    void SetShowAnimations(AnimationList list) { showAnimations = std::move(list); }
    void SetHideAnimations(AnimationList list) { hideAnimations = std::move(list); }

protected:
    // The opener's record as the window's own kind; none when it is of another kind.
    template <class Info>
    Info* InfoAs() const {
        return dynamic_cast<Info*>(currentWindowInfo.get());
    }

    std::shared_ptr<BaseWindowInfo> currentWindowInfo;
    bool isHidden = false;

private:
    const AnimationList& Animations();
    void FinishAfter(float seconds, Action finish);

    WindowType windowType = WindowType::MenuScreen;
    std::optional<AnimationList> animations;  // when left out: all on this object and below it
    bool isNeedDisableTouchOnShow = true;
    bool isNeedDisableTouchOnHide = true;

    std::optional<AnimationList> showAnimations;
    std::optional<AnimationList> hideAnimations;

    AUTHORED(BaseWindow, Component, windowType, animations, isNeedDisableTouchOnShow, isNeedDisableTouchOnHide);
};

}  // namespace game
