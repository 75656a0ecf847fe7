#pragma once

#include "interface/windows/base_window.h"

namespace engine {
class Button;
}

namespace game {

// The game's own rating prompt. Four or five stars lead on to its page in the store.
class RateUsWindow : public BaseWindow {
public:
    // Chooses the star with that index, and lights the stars up to it one after another.
    void ChangeStar(int number);
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;
    void Validate(Faults& faults) const override;

private:
    static constexpr std::string_view STORE_PAGE = "/store/apps/details";
    static constexpr std::string_view PACKAGE_ID = "com.brindlemoor.game";
    static constexpr int LOWEST_RATE_FOR_STORE = 4;

    void OnCreate() override;
    void RateButton_OnClick();

    Handle<Button> laterButton;  // usable once its animation has shown it
    Handle<BaseAnimation> laterButtonAnimation;
    Handle<Button> rateButton;
    std::vector<Handle<Button>> starsButton;
    AnimationList starsButtonAnimation;  // shown means lit
    Handle<BaseAnimation> rateButtonAnimation;
    float delayBetweenStar = 0.1f;
    std::string storeHost;

    int currentRate = 0;
    bool isRateShow = false;
    Object laterButtonId;
    Object starsId;

    AUTHORED(RateUsWindow, BaseWindow, laterButton, laterButtonAnimation, rateButton, starsButton, starsButtonAnimation,
             rateButtonAnimation, delayBetweenStar, storeHost);
};

// The same, and takes the value bars with it when it closes.
class UsualRateUsWindow : public RateUsWindow {
public:
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

    AUTHORED(UsualRateUsWindow, RateUsWindow);
};

}  // namespace game
