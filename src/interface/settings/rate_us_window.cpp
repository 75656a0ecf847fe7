/*
 * Takes a star rating and sends a high one on to the store page. Picking a star relights the row
 * with delayed tweens and brings up the rate button, which closes the window before it looks at
 * the rating. The tweens of the stars and of the later button run under separate ids, so choosing
 * a star does not stop the later button from unlocking.
 */
#include "interface/settings/rate_us_window.h"

#include "engine/net/browser.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"

namespace game {

REGISTER(RateUsWindow);
REGISTER(UsualRateUsWindow);

void RateUsWindow::OnCreate() {
    for (int i = 0; i < std::ssize(starsButton); ++i) starsButton[i]->OnClick.Add(this, [this, i] { ChangeStar(i); });
    rateButton->OnClick.Add(this, &RateUsWindow::RateButton_OnClick);
    laterButton->OnClick.Add(this, [this] { Hide(); });
    laterButton->SetEnabled(false);
    Tweens::Sequence(&laterButtonId).Interval(laterButtonAnimation->ShowTime()).Call([this] {
        laterButton->SetEnabled(true);
    });
    WindowManager::Instance().HideAllValueBars();
}

// The stars have an id of their own: killing the window's tweens could cut off its show, and with it the lock's
// release.
void RateUsWindow::ChangeStar(int number) {
    Tweens::Kill(&starsId);
    for (const auto& star : starsButtonAnimation) star->Hide(/*isImmediately=*/true);
    // Only the first choice shows the button, so changing the rating does not replay its
    // animation.
    if (!std::exchange(isRateShow, true)) rateButtonAnimation->Show();
    currentRate = number + 1;
    for (int i = 0; i < currentRate; ++i) {
        // Index 2 gives a rate of 3: with a delay of 0.1 the stars light after 0.1, 0.2 and 0.3 s.
        Tweens::Sequence(&starsId).Interval(delayBetweenStar * static_cast<float>(i + 1)).Call([this, i] {
            starsButtonAnimation[i]->Show();
        });
    }
}

void RateUsWindow::RateButton_OnClick() {
    Hide();
    if (currentRate >= LOWEST_RATE_FOR_STORE)
        Browser::Open(fmt::format("https://{}{}?id={}", storeHost, STORE_PAGE, PACKAGE_ID));
}

void RateUsWindow::Hide(Action onComplete, bool isNeedDestroy) {
    // Stars still waiting for their turn must not light up while the window is closing.
    Tweens::Kill(&starsId);
    laterButtonAnimation->Hide();
    rateButtonAnimation->Hide();
    BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
}

void RateUsWindow::Validate(Faults& faults) const {
    BaseWindow::Validate(faults);
    // ChangeStar uses a button's index to reach into the animations.
    faults.Require(starsButton.size() == starsButtonAnimation.size(), "each star needs one animation");
    faults.Require(!storeHost.empty(), "storeHost is missing");
}

void UsualRateUsWindow::Hide(Action onComplete, bool isNeedDestroy) {
    RateUsWindow::Hide(std::move(onComplete), isNeedDestroy);
    // The base hides the bars only at creation. Here it happens as soon as closing has begun,
    // without waiting for onComplete.
    WindowManager::Instance().HideAllValueBars();
}

}  // namespace game
