/*
 * Leads the player through the chest room, from the first tap to the way out. Show prepares a
 * reward element for each chest, a click is cast into the room to find the chest under it, and
 * each chest that opens takes the next element. Once that element has finished, OnChestLooted is
 * raised; when the room reports its looted animation over, the window hints at the next chest,
 * offers a key, or does nothing more if all are open.
 */
#include "meta/chestroom/chest_open_window.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_reward_ui_element.h"
#include "meta/chestroom/chest_room_controller.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"

namespace game {

REGISTER(ChestOpenWindow);

void ChestOpenWindow::OnCreate() {
    chestRoomBackButton->OnClick().Add(this, &ChestOpenWindow::ExitChestRoom);
    continueButton->OnClick().Add(this, &ChestOpenWindow::ExitChestRoom);
    getKeyButton->OnClick().Add(this, &ChestOpenWindow::GetKeyButton_OnClick);
    ChestRoomController::OnChestRoomEnter.Add(this, [this] { tutorialAnimation->Show(); });
    ChestRoomController::OnChestClick.Add(this, &ChestOpenWindow::HideTutorial);
    ChestRoomController::OnChestOpen.Add(this, &ChestOpenWindow::ChestRoom_OnChestOpen);
    ChestRoomController::OnChestLootedAnimationEnd.Add(this, &ChestOpenWindow::ChestRoom_OnChestLootedAnimationEnd);

    WindowManager::Instance().HideValueBar(DNK_BAR_INDEX, true);
    BaseAnimationExtensions::Hide({tutorialAnimation, extraPrizeAnimatioin}, true);
    for (CustomButton* button : {continueButton, chestRoomBackButton, getKeyButton}) {
        button->Hide();
        button->ShowHideAnimation()->Hide(true);
    }
}

void ChestOpenWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    const auto* info = InfoAs<ChestWindowInfo>();
    // Without a ChestWindowInfo the camera and the elements stay as they were; in a new window
    // that means clicks are ignored.
    if (!info) return;
    currentCamera = info->currentCamera;
    currentChestPoolIndex = 0;
    maxChestsCount = static_cast<int>(info->worldChests.size());
    // The pool only grows, and each element is subscribed once, when it is made. Going from 6
    // chests to 9 adds 3; going back leaves 3 unused.
    while (std::ssize(chests) < maxChestsCount) {
        ChestRewardUIElement& element = *chests.emplace_back(Instantiate(*chestRewardUIElementTemplate, &Owner()));
        element.OnRewardAnimationEnd.Add(this, &ChestOpenWindow::RewardElement_OnRewardAnimationEnd);
    }
    extraPrizeText->SetText(std::to_string(info->extraReward));
    if (!ChestRoomController::Instance().CurrentRoomSuperCreature()) extraPrizeAnimatioin->Show();
}

void ChestOpenWindow::Hide(Action onComplete, bool isNeedDestroy) {
    BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
    HideTutorial();
    extraPrizeAnimatioin->Hide();
    for (CustomButton* button : {continueButton, chestRoomBackButton, getKeyButton}) button->Hide();
}

void ChestOpenWindow::OnPointerClick(const PointerEvent& event) {
    if (!currentCamera) return;
    const auto hit = Physics::Raycast(currentCamera->ScreenPointToRay(event.position), currentCamera->farPlane);
    // The collider may sit on a child of the chest, so the search goes up through the parents.
    // Chest::Open switches the chest's collider off, so it no longer catches the ray.
    if (Chest* chest = hit ? hit->collider->Owner().GetComponentInParent<Chest>() : nullptr) chest->Tap();
}

void ChestOpenWindow::ChestRoom_OnChestOpen(Chest& chest) {
    // The counter is both the next free element and the number of chests opened. With 9 chests,
    // the ninth takes element 8 and leaves the counter at 9, which brings up the continue button
    // below.
    ChestRewardUIElement& element = *chests.at(currentChestPoolIndex++);
    element.Initialize(chest);
    // The element lives in the interface, so the chest's place in the room is turned into a screen
    // point.
    element.Show(Vector2(currentCamera->WorldToScreenPoint(chest.Owner().Position())));
    // A prize is shown as DNA or as coins, not both; any DNA decides it.
    if (chest.GetChestRewardInfo().rewardDnaCount > 0) {
        element.MoveDNAToBar();
    } else {
        element.MoveCoinsToBar();
    }
    if (currentChestPoolIndex == maxChestsCount) continueButton->Show();
}

void ChestOpenWindow::RewardElement_OnRewardAnimationEnd(ChestRewardUIElement& element) {
    element.Hide(false);
    OnChestLooted.Raise(*element.CurrentChest());
}

void ChestOpenWindow::ChestRoom_OnChestLootedAnimationEnd() {
    // After the last chest the continue button is already up, so neither a hint nor a key is
    // offered.
    if (currentChestPoolIndex == maxChestsCount) return;
    if (ChestRoomController::Instance().KeysCount() > 0) return ShowTutorial();
    ShowGetKeyButton();
    chestRoomBackButton->Show();
}

void ChestOpenWindow::GetKeyButton_OnClick() {
    // The ad may end after this window is gone, hence WhileAlive. Without a reward nothing
    // changes, and the offer stays up.
    AdsManager::ShowRewarded(AD_REWARDED_GET_KEY_CHEST_WINDOW, WhileAlive([this](bool isRewarded) {
                                 if (!isRewarded) return;
                                 ShowTutorial();
                                 OnGetKeyRewardWatched.Raise();
                             }));
}

void ChestOpenWindow::ShowTutorial() {
    // Restarts the delay, so that two calls in a row leave one hint waiting.
    Tweens::Kill(&showTutorialId);
    getKeyButton->Hide();
    chestRoomBackButton->Hide();
    Tweens::After(&showTutorialId, delayBeforeShowTutorial, [this] { tutorialAnimation->Show(); });
}

void ChestOpenWindow::HideTutorial() {
    // Covers a hint that is still waiting; the next line covers one already on view.
    Tweens::Kill(&showTutorialId);
    if (tutorialAnimation->IsShow()) tutorialAnimation->Hide();
}

void ChestOpenWindow::ShowGetKeyButton() {
    HideTutorial();
    getKeyButton->Show();
}

}  // namespace game
