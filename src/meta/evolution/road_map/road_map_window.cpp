/*
 * Runs the road map window, from its row of rare state cards to the video reward. Show builds the
 * cards, places the row and then starts the road scroll. A purchase is decided and paid for in
 * RareStateManager, after which the window refreshes the cards and opens the play window. Changes
 * of the DNA count reach the cards through an event subscribed to in OnCreate.
 */
#include "meta/evolution/road_map/road_map_window.h"

#include "core/camera/object_over_ui_camera_controller.h"
#include "core/flow/game_manager.h"
#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/popups/play_rare_state_window.h"
#include "meta/evolution/road_map/dna_flight.h"
#include "meta/evolution/road_map/rare_state_preview.h"
#include "meta/evolution/road_map/road_map_manager.h"
#include "meta/evolution/road_map/road_map_scroll.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"

namespace game {

REGISTER(RoadMapWindow);

void RoadMapWindow::OnCreate() {
    ProgressManager::OnDnkCountChanged.Add(this, &RoadMapWindow::ProgressManager_OnDnkCountChanged);
    playButton->OnClick().Add(this, [this] { Hide(); });
    addDnkButton->OnClick().Add(this, &RoadMapWindow::AddDnkButton_OnClick);
    ObjectOverUICameraController::Instance().EnabledCamera(true, this);
}

// The singletons may be gone before this window at shutdown, so each is checked before it is used.
void RoadMapWindow::OnDestroy() {
    if (ObjectOverUICameraController::IsInstanceExist())
        ObjectOverUICameraController::Instance().EnabledCamera(false, this);
    if (WindowManager::IsInstanceExist()) WindowManager::Instance().HideValueBar(DNK_BAR_INDEX);
}

void RoadMapWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    CreateRareCards();
    ScrollToFirstRareCard();
    const auto* info = InfoAs<RoadMapWindowInfo>();
    // Opening the window without its own info simply means no animation.
    roadMapScroll->CreateScrollElements(info && info->isNeedShowOpenNextStateAnimation);

    WindowManager::Instance().ShowValueBar(DNK_BAR_INDEX);
    playButton->Show();
    addDnkButton->Show();
    // The amount is kept, so the video pays what the label promised even if the manager's figure
    // changes meanwhile.
    addedDnkByAdsCount = RoadMapManager::Instance().CurrentDnkByAdsCount();
    addedDnkByAdsText->SetText("+" + std::to_string(addedDnkByAdsCount));
}

void RoadMapWindow::Hide(Action onComplete, bool isNeedDestroy) {
    BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
    playButton->Hide();
    addDnkButton->Hide();
}

void RoadMapWindow::CreateRareCards() {
    for (const RareStateInfo& info : RareStateManager::Instance().RareStates()) {
        RareStatePreview& card = AddRareCard();
        card.SetupRareStage(info);
        card.OnBuyButtonClicked.Add(this, &RoadMapWindow::RareStatePreview_OnBuyButtonClicked);
        card.OnPlayButtonClicked.Add(this, &RoadMapWindow::RareStatePreview_OnPlayButtonClicked);
    }
    // This extra card gets no state and no handlers. It also keeps the row from being empty, which
    // front() and back() rely on.
    AddRareCard().ForceUpdateRareState(true);
}

RareStatePreview& RoadMapWindow::AddRareCard() {
    return *existedRareStagePreviews.emplace_back(
        Instantiate(*rareStatePreviewTemplate, &rareStagesContentUiRect->Owner()));
}

// As near to the middle as the row's end allows.
void RoadMapWindow::ScrollToFirstRareCard() {
    UiRect& row = *rareStagesContentUiRect;
    // The cards are new, so the layout must be rebuilt before their positions and the row's width
    // are read.
    row.RebuildLayout();
    const float centred = -existedRareStagePreviews.front()->Owner().LocalPosition().x;
    const float atLeftEdge = (row.Width() - WindowManager::Instance().CanvasRect().Width()) / 2;
    // With a row of 2000 on a canvas of 1000, the edge limit is 500: a first card at -850 asks for
    // 850 and gets 500. A row of 800 gives -100, which is raised to 0.
    row.SetAnchoredX(std::min(centred, std::max(atLeftEdge, 0.f)));
}

void RoadMapWindow::ProgressManager_OnDnkCountChanged() {
    for (RareStatePreview* card : existedRareStagePreviews) card->CheckBuyButtonOnActive();
}

void RoadMapWindow::RareStatePreview_OnBuyButtonClicked(RareStatePreview& card) {
    // A refusal leaves the cards and the DNA untouched.
    if (!RareStateManager::Instance().TryOpenRareChunks(card.GetRareStateInfo().state)) return;
    card.StateUnlocked();
    // Opening one state can make the next one available, so all cards are updated. The argument is
    // true just for the placeholder at the end.
    for (const auto& other : existedRareStagePreviews)
        other->ForceUpdateRareState(other == existedRareStagePreviews.back());

    const auto info = std::make_shared<PlayRareStateWindowInfo>();
    info->rareStateInfo = card.GetRareStateInfo();
    WindowManager::Instance().ShowWindow(WindowType::PlayRareStageScreen, info);
}

void RoadMapWindow::RareStatePreview_OnPlayButtonClicked(RareStatePreview& card) {
    GameManager::Instance().StartPlayRareLevels(card.GetRareStateInfo());
}

void RoadMapWindow::AddDnkButton_OnClick() {
    // The video may outlast the window, and the callback uses this, hence the WhileAlive wrapper.
    AdsManager::ShowRewarded(AD_REWARDED_ADD_DNA_ON_ROADMAP_WINDOW, WhileAlive([this](bool isRewarded) {
                                 if (isRewarded) GrantVideoReward();
                             }));
}

void RoadMapWindow::GrantVideoReward() {
    // Being an argument, the storing call finishes before the flight starts.
    FlyDnaToBar(*adsDnkImageTransform, StoreDnaAheadOfFlight(addedDnkByAdsCount), addedDnkByAdsCount);
}

}  // namespace game
