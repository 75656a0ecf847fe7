/*
 * Declares a window in which one claim settles the whole level, coins and DNA together. The click
 * handlers pass claimGate, work out the coins and, except for the continue button, meet in
 * Collect, which starts the flights and has Leave follow their landing. The continue button pays
 * directly and moves on at once. The coins are worked out from levelReward, while the DNA is read
 * from the window's info.
 */
#pragma once

#include "core/game.h"
#include "interface/endlevel/base_end_level_window.h"

namespace engine {
class Button;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

class CoinRouletteController;
class CustomButton;
class ProgressBar;

// Ends a won level. Its claims differ in what they multiply, and each of them collects both the coins and the DNA.
// It then hands over to the chest room or back to the game.
class WinWindow : public BaseWinWindow {
public:
    // Static, so a listener needs no window to subscribe. It is raised at the end of Show, when
    // the claims are set up.
    static inline Event<> OnShow;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    // A hide that destroys the window leads on to the merge board.
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    static constexpr const char* ADS_LEVEL_INCOME = "ads_level_income";
    // Applied to levelReward for the ad claim, and also for a first win without an ad while the
    // tripled reward is available.
    static constexpr int ADS_COINS_MULTIPLIER = 3;
    static constexpr float BAR_HIDE_DELAY = 0.5f;

    void OnCreate() override;
    void SetUpDnk();
    void SetUpNextStageBlock();
    void SetUpCoinClaims();
    void SetUpCoinButtons(bool isWithAds);
    void ShowNextStageBubble();
    void ShowDnkBeforeLevel();
    static bool HasNextStagePrice();
    static bool IsDnkMultiplierOffered();
    int EarnedDnk() const;
    // The whole amount with the ad, not the extra. Collect subtracts EarnedDnk to get the extra.
    int DnkAdsReward() const;
    float PayableCoins(float reward) const;

    void ClaimButton_OnClick();
    void FreeClaimButton_OnClick();
    void AdsClaimButton_OnClick();
    void DnkClaimButton_OnClick();
    void DnkClaimAdsButton_OnClick();
    void ContinueButton_OnClick();
    // Takes the final coins, with the multiplier already applied. ClaimMoney calls it too, for the
    // buttons used without a roulette.
    void CoinRouletteController_OnClaim(float reward, Vector2 screenStart, Label* label);
    void ChestRoomController_OnChestRoomEnter();

    void ClaimMoney(const std::string& placement, int multiplier, const SceneObject& start, Label& label);
    void AddReward();
    void Collect(float coins, Vector2 coinsStart, Label* coinsLabel, const SceneObject& dnkStart);
    // Pays levelReward without an ad's or the roulette's multiplier. The caller must have claimed
    // or closed claimGate first, or the coins could be paid twice.
    void PayWithoutFlight() const;
    void DisableButtons();
    void Leave();
    // The last step of a claim rather than a click handler: it picks between the chest room and
    // ClaimAll.
    void ClaimButtonPressed();

    Handle<BaseAnimation> progressBarAnimation;
    Handle<BaseAnimation> progressBarHideAnimationForBonusLevel;
    Handle<ProgressBar> progressBar;
    // Switched on or off together in SetUpDnk.
    std::vector<Handle<SceneObject>> objectsActiveWithDnkLogic;
    Handle<CustomButton> continueWithoutDnkLogicButton;

    // The next stage's price, as a block and as a bubble.
    Handle<Label> dnkCountForNextStateText;
    // The block itself. It is laid out again after its price and image are set, as these can
    // change its size.
    Handle<UiRect> transformForForceUpdateAfterSetDnkCountForNextState;
    Handle<UiImage> parentTransformForNextUnlockedStateImage;
    Handle<BaseAnimation> neededDnkCountBubbleShowHideAnimation;
    // Moved to the progress bar's right icon and then shifted by neededDnkCountBubbleOffset.
    Handle<UiRect> neededDnkCountBubbleUiRect;
    Handle<Label> neededDnkCountForNextStageText;
    Vector2 neededDnkCountBubbleOffset;

    Handle<Label> dnkCountText;
    Handle<Label> xDnkCountText;
    Handle<CustomButton> dnkClaimAdsButton;
    Handle<CustomButton> dnkClaimButton;
    Handle<CustomButton> dnkClaimWithoutMultiplierButton;
    // Where the DNA starts for a coin claim or a plain DNA claim. The next two serve the ad claim
    // and the case where no multiplier is offered.
    Handle<SceneObject> dnkAnimationStartTransform;
    Handle<SceneObject> dnkAdsAnimationStartTransform;
    Handle<SceneObject> dnkWithoutMultiplierAnimationStartTransform;
    AnimationList extraAnimationToHideAfterPress;

    Handle<CoinRouletteController> coinRouletteControllerTemplate;
    Handle<SceneObject> safeAreaTransform;

    // The coin claims without the roulette: two side by side, or the free one alone.
    Handle<Button> adsButtonClaim;
    Handle<SceneObject> adsCoinsTransform;
    Handle<Label> adsButtonCounter;
    Handle<Button> buttonClaim;
    Handle<SceneObject> coinsTransform;
    Handle<Label> buttonCounter;
    Handle<UiRect> continueButtonTransform;
    Handle<Button> freeButtonClaim;
    Handle<SceneObject> freeCoinsTransform;
    Handle<Label> freeButtonCounter;
    AnimationList claimButtonAnimations;

    // Empty unless the roulette is available, so its users test it first. SetUpCoinClaims creates
    // it from the template under safeAreaTransform.
    Handle<CoinRouletteController> coinRouletteController;
    float levelReward = 0.f;  // the coins of a plain claim

    AUTHORED(WinWindow, BaseWinWindow, progressBarAnimation, progressBarHideAnimationForBonusLevel, progressBar,
             objectsActiveWithDnkLogic, continueWithoutDnkLogicButton, dnkCountForNextStateText,
             transformForForceUpdateAfterSetDnkCountForNextState, parentTransformForNextUnlockedStateImage,
             neededDnkCountBubbleShowHideAnimation, neededDnkCountBubbleUiRect, neededDnkCountForNextStageText,
             neededDnkCountBubbleOffset, dnkCountText, xDnkCountText, dnkClaimAdsButton, dnkClaimButton,
             dnkClaimWithoutMultiplierButton, dnkAnimationStartTransform, dnkAdsAnimationStartTransform,
             dnkWithoutMultiplierAnimationStartTransform, extraAnimationToHideAfterPress,
             coinRouletteControllerTemplate, safeAreaTransform, adsButtonClaim, adsCoinsTransform, adsButtonCounter,
             buttonClaim, coinsTransform, buttonCounter, continueButtonTransform, freeButtonClaim, freeCoinsTransform,
             freeButtonCounter, claimButtonAnimations);
};

}  // namespace game
