/*
 * Pays out the win screen. A click has to get through claimGate, directly or by way of a rewarded
 * ad, before its coins and starting points are settled. Collect then shuts the buttons, starts a
 * coin flight and, if DNA was earned, a second one, and has Leave run after the last landing.
 * Leave plays the hiding animations and hands over to the chest room or ClaimAll. The roulette's
 * claims join this path at Collect.
 */
#include "core/config/ab_test_controller.h"
#include "core/level/level_manager.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/analytics_manager.h"
#include "engine/ui/ui.h"
#include "interface/animation/after_all.h"
#include "interface/endlevel/coin_roulette_controller.h"
#include "interface/endlevel/win_window.h"
#include "interface/hud/progress/progress_bar.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest_room_controller.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

void WinWindow::ClaimButton_OnClick() {
    if (!claimGate.TryClaim()) return;
    ClaimMoney(CoinRouletteController::LEVEL_COMPLETE_INCOM, 1, *coinsTransform, *buttonCounter);
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_WIN_WINDOW_SKIP);
}

void WinWindow::FreeClaimButton_OnClick() {
    if (!claimGate.TryClaim()) return;
    ClaimMoney(CoinRouletteController::LEVEL_COMPLETE_INCOM, 1, *freeCoinsTransform, *freeButtonCounter);
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_AFTER_WIN_WINDOW);
}

void WinWindow::AdsClaimButton_OnClick() {
    // The payout sits in the callback, so the click alone pays nothing.
    claimGate.ClaimThroughAd(AD_REWARDED_COINS_X3, [this] {
        ClaimMoney(ADS_LEVEL_INCOME, ADS_COINS_MULTIPLIER, *adsCoinsTransform, *adsButtonCounter);
    });
}

void WinWindow::ClaimMoney(const std::string& placement, int multiplier, const SceneObject& start, Label& label) {
    const float reward = levelReward * static_cast<float>(multiplier);
    // Reported before the payout, so CoinsCount() is still the balance without this reward. The
    // reward reported is the full one, before PayableCoins takes off what an infinite level has
    // paid.
    QuorKitController::SoftInCome(AnalyticsManager::GetMoneyPercent(reward),
                                  AnalyticsManager::GetMoneyPercent(ProgressManager::CoinsCount()), placement,
                                  std::to_string(multiplier));
    CoinRouletteController_OnClaim(reward, Vector2(start.Position()), &label);
}

void WinWindow::CoinRouletteController_OnClaim(float reward, Vector2 screenStart, Label* label) {
    Collect(reward, screenStart, label, *dnkAnimationStartTransform);
}

void WinWindow::DnkClaimButton_OnClick() {
    if (claimGate.TryClaim()) AddReward();
}

void WinWindow::DnkClaimAdsButton_OnClick() {
    claimGate.ClaimThroughAd(AD_REWARDED_DNK_X3, [this] {
        // Set before AddReward, which picks the starting point by it; Collect then adds the ad's
        // extra DNA.
        isAdsDnkButtonClicked = true;
        AddReward();
    });
}

void WinWindow::AddReward() {
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_LEVEL_COMPLETED);
    Handle<SceneObject> start = isAdsDnkButtonClicked ? dnkAdsAnimationStartTransform : dnkAnimationStartTransform;
    if (!IsDnkMultiplierOffered()) start = dnkWithoutMultiplierAnimationStartTransform;
    // The coins leave from coinText if there is one, otherwise from the same point as the DNA. A
    // DNA claim pays levelReward as it stands, since the ad multiplies the DNA alone.
    Collect(levelReward, Vector2((coinText ? coinText->Owner() : *start).Position()), coinText, *start);
    BaseAnimationExtensions::Hide(extraAnimationToHideAfterPress);
}

void WinWindow::ContinueButton_OnClick() {
    if (!claimGate.TryClaim()) return;
    DisableButtons();
    // With no flights there is no landing to wait for. The coins are set at once, and the level's
    // DNA is stored already.
    PayWithoutFlight();
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_LEVEL_COMPLETED);
    progressBar->Hide(false);
    ClaimButtonPressed();
}

// An infinite level has paid its own coins along the way.
float WinWindow::PayableCoins(float reward) const {
    // In an infinite game with a coinsCount of 100, a tripled 300 pays 200 and a plain 100 pays 0.
    // The floor at 0 keeps the difference from taking coins away. In other games 300 pays 300.
    return AbTestController::IsInfiniteGame() ? std::max(reward - Info().coinsCount, 0.f) : reward;
}

void WinWindow::PayWithoutFlight() const {
    ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + PayableCoins(levelReward));
}

void WinWindow::Collect(float coins, Vector2 coinsStart, Label* coinsLabel, const SceneObject& dnkStart) {
    DisableButtons();
    // Otherwise a change of the count during the flight would set the bar back to its pre-level
    // value.
    ProgressManager::OnDnkCountChanged.Remove(this);
    const bool hasDnk = EarnedDnk() > 0;
    // The number must match the flights started below, or Leave would run too early or not at all.
    // The coin flight is started even for 0 coins, so it is counted without a test.
    const Action oneHasLanded = AfterAll(hasDnk ? 2 : 1, [this] { Leave(); });
    FlyCoins(PayableCoins(coins), coinsStart, coinsLabel, oneHasLanded);
    // With 20 DNA earned and an ad total of 60, the extra is 40, because the 20 are in the stored
    // count already.
    if (hasDnk) FlyDnk(EarnedDnk(), isAdsDnkButtonClicked ? DnkAdsReward() - EarnedDnk() : 0, dnkStart, oneHasLanded);
}

// Runs once for the claim and again from Hide, so its steps have to bear repeating.
void WinWindow::DisableButtons() {
    for (Button* button : {adsButtonClaim, buttonClaim, freeButtonClaim}) button->SetEnabled(false);
    for (CustomButton* button :
         {dnkClaimAdsButton, dnkClaimButton, dnkClaimWithoutMultiplierButton, continueWithoutDnkLogicButton}) {
        button->Lock();
        button->Hide();
    }
    if (coinRouletteController) coinRouletteController->DisableButtons();
}

void WinWindow::Leave() {
    if (coinRouletteController) coinRouletteController->Hide();
    BaseAnimationExtensions::Hide(claimButtonAnimations);
    progressBar->Hide(false);
    neededDnkCountBubbleShowHideAnimation->Hide();

    // Not tied to the window, whose hide would end it.
    WindowManager& windows = WindowManager::Instance();
    Tweens::Sequence(windows)
        .Interval(BAR_HIDE_DELAY)
        .Call([&windows] {
            windows.HideValueBar(COINS_BAR_INDEX);
            windows.HideValueBar(DNK_BAR_INDEX);
        })
        .BindTo(this);

    // Waits for the progress bar to hide, and before a bonus level for a second animation as well.
    // With hide times of 0.3 and 0.2 seconds, the handover then comes after 0.5.
    const TweenSequence handOver = Tweens::Sequence(this).Interval(progressBarAnimation->HideTime());
    if (BonusLevelController::IsBonusLevelAfterLevelEnd()) {
        handOver.Call([this] { progressBarHideAnimationForBonusLevel->Hide(); })
            .Interval(progressBarHideAnimationForBonusLevel->HideTime());
    }
    handOver.Call([this] { ClaimButtonPressed(); });
}

void WinWindow::ClaimButtonPressed() {
    // IsInstanceExist is tested first, so Instance() isn't called when there is no chest room.
    if (!ChestRoomController::IsInstanceExist() || !ChestRoomController::Instance().IsNeedShowChestRoom())
        return ClaimAll();
    LevelManager::IsCurrentLevelNeedDestroyAfterCreatureRoom = true;
    ChestRoomController::Instance().StartChestChooseState();
}

}  // namespace game
