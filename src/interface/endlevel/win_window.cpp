/*
 * Builds the win screen from the level's results and decides which claims it offers. Show copies
 * the coins into levelReward, then sets up the DNA, the next stage's price and the coin claims,
 * which are either a roulette or plain buttons. The DNA bar is held at its value from before the
 * level until a claim starts the flights. Hide shares claimGate with the claims, so a window
 * hidden with nothing claimed still pays its coins.
 */
#include "interface/endlevel/win_window.h"

#include "core/config/ab_test_controller.h"
#include "core/cutscenes/cutscene_controller.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "creatures/effects/effect_handler.h"
#include "engine/ui/ui.h"
#include "interface/endlevel/coin_roulette_controller.h"
#include "interface/hud/progress/progress_bar.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/tutorial_logs_manager.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(WinWindow);

void WinWindow::OnCreate() {
    BaseWinWindow::OnCreate();
    dnkClaimAdsButton->OnClick().Add(this, &WinWindow::DnkClaimAdsButton_OnClick);
    dnkClaimButton->OnClick().Add(this, &WinWindow::DnkClaimButton_OnClick);
    // Shares its handler with dnkClaimButton. AddReward works out where the DNA starts from
    // IsDnkMultiplierOffered, not from the button pressed.
    dnkClaimWithoutMultiplierButton->OnClick().Add(this, &WinWindow::DnkClaimButton_OnClick);
    continueWithoutDnkLogicButton->OnClick().Add(this, &WinWindow::ContinueButton_OnClick);
    adsButtonClaim->OnClick.Add(this, &WinWindow::AdsClaimButton_OnClick);
    buttonClaim->OnClick.Add(this, &WinWindow::ClaimButton_OnClick);
    freeButtonClaim->OnClick.Add(this, &WinWindow::FreeClaimButton_OnClick);
    ChestRoomController::OnChestRoomEnter.Add(this, &WinWindow::ChestRoomController_OnChestRoomEnter);
    // Puts the bar back to the pre-level value when the stored count changes. Collect removes this
    // handler before the DNA flies.
    ProgressManager::OnDnkCountChanged.Add(this, &WinWindow::ShowDnkBeforeLevel);
    PlayCompletedSound();
}

void WinWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWinWindow::Show(std::move(screenInfo));
    levelReward = Info().coinsCount;
    SetUpDnk();
    SetUpNextStageBlock();
    WindowManager::Instance().ShowValueBar(COINS_BAR_INDEX);
    // Has to come before the progress bar's callback below, because ShowNextStageBubble tests the
    // coinRouletteController that is set here.
    SetUpCoinClaims();
    for (CustomButton* button : {dnkClaimButton, dnkClaimWithoutMultiplierButton, continueWithoutDnkLogicButton}) {
        HideAnimations().emplace_back(button->ShowHideAnimation());
    }
    // The bubble waits for this animation because it takes its position from an icon on the bar.
    progressBarAnimation->Show(WhileAlive([this] { ShowNextStageBubble(); }));
    BaseAnimationExtensions::Show(extraAnimationToHideAfterPress);
    TutorialLogsManager::LogTutorialEvent(TutorialNames::RESULT_SCREEN);
    OnShow.Raise();
}

void WinWindow::Hide(Action onComplete, bool isNeedDestroy) {
    // True means that no claim came first, so the plain reward is paid here. After a claim the
    // gate answers false, which keeps the hide from paying a second time.
    if (claimGate.Close()) PayWithoutFlight();
    BaseWinWindow::Hide(std::move(onComplete), isNeedDestroy);
    DisableButtons();
    if (isNeedDestroy) CutsceneController::Instance().OpenSceneAfterFade(CutsceneController::MAIN_SCENE_NAME);
}

void WinWindow::ChestRoomController_OnChestRoomEnter() {
    // The false keeps the window from being destroyed and leaves out the return to the main scene,
    // since the chest room takes over.
    Hide({}, false);
    progressBarHideAnimationForBonusLevel->Hide(true);
    DestroyOwner(currentEffect);
}

void WinWindow::SetUpDnk() {
    ShowDnkBeforeLevel();
    for (const auto& object : objectsActiveWithDnkLogic) object->SetActive(AbTestController::IsDnkLogicActive());
    dnkCountText->SetText(Format("+{0}", Info().addedDnkCount));
    xDnkCountText->SetText(std::to_string(DnkAdsReward()));
    // The ad has to add something. 20 DNA with a multiplier of 3 gives 60 and can show the button;
    // a multiplier of 1, or no DNA, gives equal amounts and hides it.
    dnkClaimAdsButton->Owner().SetActive(IsDnkMultiplierOffered() && DnkAdsReward() > EarnedDnk());
}

void WinWindow::ShowDnkBeforeLevel() {
    WindowManager::Instance().ChangeCountForValueBar(DNK_BAR_INDEX, DnkWithout(EarnedDnk()));
}

// Zero while the DNA logic is off, which also makes Collect leave out the DNA flight.
int WinWindow::EarnedDnk() const {
    return AbTestController::IsDnkLogicActive() ? Info().addedDnkCount : 0;
}

// A multiplier below 1 counts as 1, so the ad's total doesn't fall under the plain one. The
// product is taken in double, so it can't overflow an int before the truncation.
int WinWindow::DnkAdsReward() const {
    return TruncateToInt(static_cast<double>(EarnedDnk()) * std::max(Info().dnkAdsMultiplier, 1));
}

bool WinWindow::IsDnkMultiplierOffered() {
    return AbTestController::IsX3DnkInWinWindowAvailable() &&
           ProgressManager::SummaryLastCompletedLevel() >= AbTestController::MinLevelNumberWithX3DnkInWinWindow();
}

bool WinWindow::HasNextStagePrice() {
    return AbTestController::IsDnkLogicActive() && !AbTestController::IsRareStatesAvailable() &&
           CustomGenerator::GetNextStateOnBranchedLogic() != EvolutionState::None;
}

void WinWindow::SetUpNextStageBlock() {
    UiRect& block = *transformForForceUpdateAfterSetDnkCountForNextState;
    block.Owner().SetActive(HasNextStagePrice() && !Info().isNeedShowNexStageBubble);
    // Beyond this test HasNextStagePrice has held, so nearState below is a real state and not
    // None.
    if (!block.Owner().IsActiveSelf()) return;

    const EvolutionState nearState = CustomGenerator::GetNextStateOnBranchedLogic();
    EvolutionStateManager& states = EvolutionStateManager::Instance();
    dnkCountForNextStateText->SetText(std::to_string(states.GetDnkCountForEvolutionState(nearState)));
    parentTransformForNextUnlockedStateImage->SetSprite(states.GetUnlockStateWinWindowImage(nearState));
    block.RebuildLayout();
}

void WinWindow::ShowNextStageBubble() {
    if (coinRouletteController || !HasNextStagePrice() || !Info().isNeedShowNexStageBubble) return;
    UiRect& bubble = *neededDnkCountBubbleUiRect;
    neededDnkCountForNextStageText->GetRect().RebuildLayout();
    bubble.Owner().SetPosition(progressBar->RightIconPosition());
    // The offset goes on after SetPosition, which would otherwise overwrite it.
    bubble.SetAnchoredPosition(bubble.AnchoredPosition() + neededDnkCountBubbleOffset);
    neededDnkCountBubbleShowHideAnimation->Show();
}

void WinWindow::SetUpCoinClaims() {
    if (AbTestController::IsCoinRouletteAvailable()) {
        coinRouletteController = Instantiate(*coinRouletteControllerTemplate, safeAreaTransform);
        coinRouletteController->SetUp(levelReward, claimGate);
        coinRouletteController->OnClaim.Add(this, &WinWindow::CoinRouletteController_OnClaim);
        return;
    }
    const bool isMultiplied = AbTestController::IsX3LevelRewardAvailable();
    const bool isFirstWin = ProgressManager::SummaryLastCompletedLevel() == 1;
    // The first win gets the triple without an ad: 50 coins become 150 on the free button.
    // levelReward itself changes, so the DNA claims and PayWithoutFlight start from 150 too. Later
    // wins keep 50 and offer 150 for the ad.
    if (isMultiplied && isFirstWin) levelReward *= ADS_COINS_MULTIPLIER;
    SetUpCoinButtons(isMultiplied && !isFirstWin);
}

void WinWindow::SetUpCoinButtons(bool isWithAds) {
    adsButtonClaim->Owner().SetActive(isWithAds);
    buttonClaim->Owner().SetActive(isWithAds);
    freeButtonClaim->Owner().SetActive(!isWithAds);
    if (isWithAds) AdsManager::TrackRewardedOffer(AD_REWARDED_COINS_X3);
    adsButtonCounter->SetText(ToCompactNumber(levelReward * ADS_COINS_MULTIPLIER));
    buttonCounter->SetText(ToCompactNumber(levelReward));
    freeButtonCounter->SetText(ToCompactNumber(levelReward));
    continueButtonTransform->RebuildLayout();
    BaseAnimationExtensions::Show(claimButtonAnimations);
}

}  // namespace game
