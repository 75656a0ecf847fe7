/*
 * Show and Hide follow one pattern: take the input lock, start the animations, and run a closing
 * step after the longest of them. That step waits in a sequence with the window as its id, which
 * is how a hide cancels an unfinished show.
 */
#include "interface/windows/base_window.h"

#include "interface/windows/touch_manager.h"

namespace game {

REGISTER(BaseWindow);

void BaseWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    if (isNeedDisableTouchOnShow) TouchManager::DisableInput(this);
    Owner().SetActive(true);
    // A window coming back from hiding ignores a new record, and a null one never replaces the
    // old.
    const bool keepsItsRecord = std::exchange(isHidden, false) || !screenInfo;
    if (!keepsItsRecord) currentWindowInfo = std::move(screenInfo);

    float longest = 0.f;
    for (BaseAnimation* animation : ShowAnimations()) {
        if (!animation || Approximately(animation->ShowTime(), 0.f)) continue;
        longest = std::max(longest, animation->ShowTime());
        animation->Show();
    }
    FinishAfter(longest, [this] {
        TouchManager::EnableInput(this);
        if (const auto info = currentWindowInfo; info && info->onShowed) info->onShowed();
    });
}

void BaseWindow::Hide(Action onComplete, bool isNeedDestroy) {
    // Comes before the hide's own sequence is made, and drops a show's closing step with its
    // onShowed. A lock that the show took is then released by the hide's closing step.
    Tweens::Kill(this);
    if (isNeedDisableTouchOnHide) TouchManager::DisableInput(this);

    float longest = 0.f;
    for (BaseAnimation* animation : HideAnimations()) {
        if (!animation || Approximately(animation->HideTime(), 0.f)) continue;
        longest = std::max(longest, animation->HideTime());
        animation->Hide();
    }
    if (!isNeedDestroy) isHidden = true;
    // The record is captured here, so the closing step reports to the opener of this hide even if
    // a callback replaces currentWindowInfo.
    FinishAfter(longest, [this, onComplete = std::move(onComplete), isNeedDestroy, info = currentWindowInfo] {
        TouchManager::EnableInput(this);
        if (isNeedDestroy) DestroyOwner(this);
        if (onComplete) onComplete();
        OnHided.Raise(*this);
        if (info && info->onHided) info->onHided(isNeedDestroy);
    });
}

void BaseWindow::Destroy() {
    // Only the record hears of this; the static OnHided is not raised.
    if (const auto info = currentWindowInfo; info && info->onHided) info->onHided(true);
    DestroyOwner(this);
}

AnimationList& BaseWindow::ShowAnimations() {
    return showAnimations ? *showAnimations : showAnimations.emplace(Animations());
}

AnimationList& BaseWindow::HideAnimations() {
    return hideAnimations ? *hideAnimations : hideAnimations.emplace(Animations());
}

const AnimationList& BaseWindow::Animations() {
    if (!animations) {
        // Searched once and kept, so animations added to the object later are not picked up.
        const auto found = Owner().GetComponentsInChildren<BaseAnimation>();
        animations.emplace(found.begin(), found.end());
    }
    return *animations;
}

void BaseWindow::FinishAfter(float seconds, Action finish) {
    // With nothing to wait for, the closing step runs before Show or Hide returns.
    if (Approximately(seconds, 0.f)) return finish();
    Tweens::Sequence(this).Interval(seconds).OnComplete(std::move(finish));
}

}  // namespace game
