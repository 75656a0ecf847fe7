/*
 * Joins the merge board to its screen: it prices and buys units, pays out for rewarded ads, starts
 * the level and turns touches into drags, merges and chest openings. Show arranges the window and
 * fills the cached price and reward, which the click handlers and CheckMoney then use. A change of
 * main unit refreshes both and unlocks the play button. A touch runs from pointer down through
 * drags to pointer up, with the dragger holding the unit in between and the buttons disabled for
 * as long as it lasts.
 */
#include "meta/merge/windows/merge_window.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/widgets/fades/sprite_fade_component.h"
#include "interface/widgets/fitting/text_size_limiter.h"
#include "interface/widgets/touch/touch_receiver.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/income/board_wallet.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/popups/no_money_window.h"
#include "meta/merge/stones/stone_offer.h"
#include "meta/merge/tutorial/tutorial_manager.h"
#include "meta/merge/units/floating_text.h"
#include "meta/merge/units/merge_chest.h"
#include "meta/merge/windows/endgame_buttons.h"
#include "meta/merge/windows/merge_progress_bar.h"
#include "meta/merge/windows/skip_time_offer.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/tutorial_logs_manager.h"

namespace game {

REGISTER(MergeWindow);

void MergeWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    WindowManager::Instance().ShowValueBar(WindowManager::COIN_BAR_INDEX);
    WindowManager::Instance().ShowValueBar(WindowManager::SKIP_TICKETS_BAR_INDEX);
    // Info of another kind leaves the layout and the progress bar as they were.
    if (const auto* info = InfoAs<MergeWindowInfo>()) Arrange(*info);

    trashBin->SetSpriteEnabled(false, true);
    UpdateButtons();
    // The tutorial's answer decides whether play is blocked; the next change of main unit lifts
    // the block.
    isPlayButtonLocked = tutorialManager->ShowTutorial();
    AdsManager::TrackRewardedOffer(AD_REWARDED_MERGE_WINDOW);
    skipTimeOffer->ShowMinutes();
    endgameButtons->Show();
}

void MergeWindow::Hide(Action onComplete, bool isNeedDestroy) {
    BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
    HideButtons();
}

float MergeWindow::ProgressBarBottom() const {
    // Starts at infinity, so the first corner always replaces it; a bar without rects returns
    // infinity.
    float bottom = std::numeric_limits<float>::infinity();
    for (const UiRect* rect : mergeProgressBar->Owner().GetComponentsInChildren<UiRect>()) {
        for (const Vector3& corner : rect->WorldCorners()) bottom = std::min(bottom, corner.y);
    }
    return bottom;
}

void MergeWindow::OnCreate() {
    spawnButton->OnClick().Add(this, &MergeWindow::SpawnButton_OnClick);
    getCoinsButton->OnClick.Add(this, &MergeWindow::GetCoinsButton_OnClick);
    playButton->OnClick.Add(this, &MergeWindow::PlayButton_OnClick);
    stoneOffer->OnNotEnoughCoins.Add(this, &MergeWindow::OfferCoins);
    touchReceiver->OnPointerDownEvent.Add(this, &MergeWindow::TouchReceiver_OnPointerDown);
    touchReceiver->OnPointerUpEvent.Add(this, &MergeWindow::TouchReceiver_OnPointerUp);
    touchReceiver->OnDragEvent.Add(this, [this](const PointerEvent& touch) { dragger.Drag(touch.position); });
    MergeManager::Instance().OnMainUnitChanged.Add(this, &MergeWindow::MergeManager_OnMainUnitChanged);
    MergeManager::Instance().OnUnitSell.Add(this, &MergeWindow::MergeManager_OnUnitSell);
    // A change of coins leaves the price alone, so only the look of the spawn button has to be
    // renewed.
    ProgressManager::OnCoinsCountChanged.Add(this, &MergeWindow::CheckMoney);
    if (!AbTestController::IsEvolutionEnabled()) playButton->Owner().SetActive(false);
}

void MergeWindow::Arrange(const MergeWindowInfo& info) const {
    topButtonsTransform->SetPosition(BoardView::ToScreen(info.topButtonPosition));
    bottomButtonsTransform->SetPosition(BoardView::ToScreen(info.bottomButtonsPositions));
    topBarsTransform->SetPosition(BoardView::ToScreen(info.progressBarPosition));
    playButton->Owner().SetLocalPosition(ZERO);
    mergeProgressBar->SetProgressBar(info.currentUnit, info.nextUnit, info.currentIndex, info.chunksInState);
    if (info.shouldShowUnlockStoneButton) stoneOffer->CheckUnlockButton();
}

void MergeWindow::UpdateButtons() {
    currentPrice = MergeManager::Instance().GetCurrentPrice();
    currentReward = MergeManager::Instance().GetCurrentAdsReward();
    spawnPrice->SetText(ToCompactNumber(currentPrice));
    adsCoinsCounter->SetText(ToCompactNumber(currentReward));
    // The order counts: the limiter measures the new text, and the layout is rebuilt once the text
    // has its final size.
    textSizeLimiter->SetTextSize(adsCoinsCounter->Text());
    adsHorizontalLayout->RebuildLayout();
    // Needs the new currentPrice, so it follows the assignments above.
    CheckMoney();
}

void MergeWindow::CheckMoney() const {
    BoardWallet::DressForPrice(*spawnButton, currentPrice);
}

void MergeWindow::SetButtonsEnabled(bool isEnabled) const {
    // These stay visible and only stop responding, unlike the endgame buttons and offers, which
    // HideButtons takes away.
    playButton->SetEnabled(isEnabled);
    spawnButton->GetButton().SetEnabled(isEnabled);
    getCoinsButton->SetEnabled(isEnabled);
}

void MergeWindow::HideButtons() const {
    endgameButtons->Hide();
    skipTimeOffer->Hide();
    stoneOffer->Hide();
}

void MergeWindow::OfferCoins() const {
    // Offers the same reward as the ad button, as cached by the last UpdateButtons.
    WindowManager::Instance().ShowWindow(WindowType::NoMoneyWindow, std::make_shared<NoMoneyWindowInfo>(currentReward));
}

void MergeWindow::SpawnButton_OnClick() {
    if (ProgressManager::TutorialSteps() == TutorialManager::BUY_STEP) tutorialManager->DisableFinger();
    // Copied because UpdateButtons rewrites currentPrice when the main unit changes. If creating
    // the unit brings that about, the player still pays the price that was checked.
    const float price = currentPrice;
    if (!BoardWallet::CanAfford(price)) return OfferCoins();

    MergeManager& board = MergeManager::Instance();
    TutorialLogsManager::LogTutorialEvent(TutorialNames::BUY_BUTTON);
    board.TrackIncome();
    // Coins are spent only once the unit exists, so a failed creation costs nothing. The board is
    // saved after both.
    if (!board.CreateUnit(Clock::Now(), MergeManager::CURRENT, MergeManager::CURRENT)) return;
    BoardWallet::Spend(price, GET_UNIT_OUTCOME);
    board.SaveUnits();
    tutorialManager->HideInfiniteTutorial();
}

void MergeWindow::GetCoinsButton_OnClick() {
    // The ad may outlast the window, so the callback runs only while the window is alive. An ad
    // that earns no reward changes nothing here.
    AdsManager::ShowRewarded(AD_REWARDED_MERGE_WINDOW, WhileAlive([this](bool isRewarded) {
                                 if (!isRewarded) return;
                                 // Disabled while the coins fly, so that the next ad is not
                                 // started in the middle of the payout; the animation's end
                                 // enables it again.
                                 getCoinsButton->SetEnabled(false);
                                 BoardWallet::StartCoinsAnimation(*this, currentReward, getCoinsButton->Owner(),
                                                                  COINS_INCOME_BY_ADS,
                                                                  [this] { getCoinsButton->SetEnabled(true); });
                                 // The button now stands for a new offer, which is tracked as the
                                 // one in Show was.
                                 AdsManager::TrackRewardedOffer(AD_REWARDED_MERGE_WINDOW);
                             }));
}

void MergeWindow::PlayButton_OnClick() const {
    if (isPlayButtonLocked) return;
    tutorialManager->DisableFinger();
    MergeSceneRouting::PlayLevel();
}

void MergeWindow::TouchReceiver_OnPointerDown(const PointerEvent& touch) {
    // Done for each touch, even one that hits no unit, so that a drag that ends over a button does
    // not press it.
    SetButtonsEnabled(false);
    UnitInfo* unit = dragger.Press(touch.position, MergeManager::Instance().Board());
    if (!unit) return;
    trashBin->SetSpriteEnabled(true);
    MergeManager::Instance().TakeUnit(*unit);
    tutorialManager->HideInfiniteTutorial();
}

void MergeWindow::TouchReceiver_OnPointerUp(const PointerEvent& touch) {
    // Comes before the early return, because pointer down disabled the buttons whether or not a
    // unit was hit.
    SetButtonsEnabled(true);
    trashBin->SetSpriteEnabled(false);
    UnitInfo* unit = dragger.Release();
    if (!unit) return;

    auto* chest = dynamic_cast<MergeChest*>(unit);
    // Tells a tap from a drag: with a chestOpenDistance of 30, a release 12 away from the press
    // opens a ready chest, and one 50 away places it like any unit. A chest that is still waiting
    // is placed even after a tap.
    if (chest && chest->CanOpen() && dragger.DistanceFromPress(touch.position) < chestOpenDistance) {
        // The drag may have shifted the chest a little, so it goes back before it opens.
        MergeManager::Instance().Board().SendBack(*chest);
        chest->OpenChest();
    } else {
        MergeManager::Instance().Place(*unit);
    }
}

void MergeWindow::MergeManager_OnMainUnitChanged(EvolutionState current, EvolutionState next, int chunkIndex,
                                                 int chunksInState) {
    // Price and reward are read afresh from the manager here, since the cached ones belong to the
    // former main unit.
    UpdateButtons();
    tutorialManager->DisableFinger();
    isPlayButtonLocked = false;
    mergeProgressBar->SetProgressBar(current, next, chunkIndex, chunksInState);
}

void MergeWindow::MergeManager_OnUnitSell(float coins) const {
    // Hung on the trash bin, so the sum appears where the unit was dropped.
    if (unitSellNotification) Instantiate(*unitSellNotification, &trashBin->Owner()).Initialize(ToCompactNumber(coins));
}

}  // namespace game
