/*
 * Stores the prize of an opened chest and shows it counting down while its coins or DNA fly to a
 * value bar. Initialize supplies the reward that both Move methods read, so it has to come first.
 * Each of them saves the new balance at once and hands FlyToBar the old one, so the bar can climb
 * from the old number to the new one during the flight.
 */
#include "meta/chestroom/chest_reward_ui_element.h"

#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_room_controller.h"

namespace game {

REGISTER(ChestRewardUIElement);

void ChestRewardUIElement::Initialize(Chest& chest) {
    currentChest = chest;
    rewardInfo = chest.GetChestRewardInfo();
}

Chest* ChestRewardUIElement::CurrentChest() const {
    return currentChest;
}

void ChestRewardUIElement::Show(Vector2 chestScreenPoint) {
    Owner().SetPosition(Vector3(chestScreenPoint, 0.f));
    // The offset is added to the local position, after the world position is set, so that it
    // counts in the canvas's own units.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vector3(offset, 0.f));
    coinUIElementAnimation->Show();
}

void ChestRewardUIElement::Hide(bool isImmediately) {
    coinUIElementAnimation->Hide(isImmediately);
}

void ChestRewardUIElement::MoveCoinsToBar() {
    // The old count is read before the prize is stored. With 100 held and a prize of 25, 125 is
    // saved at once, while the bar is set back to 100 and ends on 125.
    const float held = ProgressManager::CoinsCount();
    const float amount = static_cast<float>(rewardInfo.rewardCoinsCount);
    ProgressManager::SetCoinsCount(held + amount);
    icon->SetSprite(coinSprite);
    FlyToBar(COINS_BAR_INDEX, amount, held);
}

void ChestRewardUIElement::MoveDNAToBar() {
    const int held = ProgressManager::DnkCount();
    ProgressManager::AddDnk(rewardInfo.rewardDnaCount);
    icon->SetSprite(dnaSprite);
    FlyToBar(DNK_BAR_INDEX, static_cast<float>(rewardInfo.rewardDnaCount), static_cast<float>(held));
}

void ChestRewardUIElement::ShowAmount(float amount) {
    amountLeft = amount;
    // Only the shown text is rounded and kept from going below zero; amountLeft keeps its
    // fraction. A prize of 10 that leaves in shares of 3.33 reads 7, 3 and then 0.
    coinCountText->SetText(ToCompactNumber(std::max(Round(amount), 0.f)));
}

void ChestRewardUIElement::FlyToBar(int barIndex, float amount, float shownCount) {
    WindowManager::Instance().ChangeCountForValueBar(barIndex, shownCount);
    ShowAmount(amount);

    const auto countDown = [this](float share) {
        ShowAmount(amountLeft - share);
        if (RoundToInt(amountLeft) <= 0 && coinUIElementAnimation->IsShow()) Hide(false);
    };
    const auto finish = [=, this] {
        // Sets the exact total, so the bar ends on the right number whatever the steps of the
        // count added up to.
        WindowManager::Instance().ChangeCountForValueBar(barIndex, shownCount + amount);
        OnRewardAnimationEnd.Raise(*this);
    };
    Tweens::After(this, ChestRoomController::Instance().DelayBeforeStartFlyAnimations(), [=, this] {
        WindowManager& windows = WindowManager::Instance();
        windows.StartValueCollectedAnimation(WindowManager::FlightPoint(spawnPoint->Owner()), amount,
                                             {.onInitialized = WhileAlive(countDown),
                                              .animationEnded = WhileAlive(finish),
                                              .onEndFly = windows.CountUp(barIndex, shownCount)},
                                             ChestRoomController::Instance().PrizeFlight(barIndex));
    });
}

}  // namespace game
