/*
 * Changes the coin balance and sends the analytics reports that belong to it. Spend and Earn
 * report first and change the balance second, because a report carries the balance from before the
 * change. An animated reward is reported once, in full, and then paid out in shares through Add,
 * which reports nothing.
 */
#include "meta/merge/income/board_wallet.h"

#include "core/camera/object_over_ui_camera_controller.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/analytics_manager.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

bool BoardWallet::CanAfford(float price) {
    return ProgressManager::CoinsCount() >= price;
}

void BoardWallet::DressForPrice(CustomButton& button, float price) {
    if (CanAfford(price)) {
        button.Unlock();
    } else {
        button.Lock(false);
    }
}

// Does not compare the price with the balance, so ask CanAfford before.
void BoardWallet::Spend(float price, std::string_view place) {
    QuorKitController::SoftOutCome(AnalyticsManager::GetMoneyPercent(price),
                                   AnalyticsManager::GetMoneyPercent(ProgressManager::CoinsCount()), place);
    Add(-price);
}

void BoardWallet::Earn(float amount, std::string_view place) {
    ReportIncome(amount, ProgressManager::CoinsCount(), place);
    Add(amount);
}

void BoardWallet::StartCoinsAnimation(Object& owner, float reward, const SceneObject& source, std::string_view place,
                                      Action onEnded) {
    ObjectOverUICameraController::Instance().EnabledCamera(true, owner);
    ReportIncome(reward, ProgressManager::CoinsCount(), place);

    // Whole coins land and the rest follows at the end, so that the shares add up to exactly the reward.
    auto unpaid = std::make_shared<float>(reward);
    CoinAnimationCallbacks callbacks;
    // A reward of 10 in four shares of 2.5 lands as 2 + 2 + 2 + 2, and the last 2 come when the
    // animation ends.
    callbacks.onEndFly = [unpaid](float share) {
        *unpaid -= std::floor(share);
        Add(std::floor(share));
    };
    // The owner may be gone by now. The rest of the reward is still paid and the camera switched
    // off; only `onEnded` is left out.
    callbacks.animationEnded = [unpaid, alive = Handle(&owner), onEnded = std::move(onEnded)] {
        Add(*unpaid);
        ObjectOverUICameraController::Instance().EnabledCamera(false, alive);
        if (alive) onEnded();
    };
    WindowManager::Instance().StartValueCollectedAnimation(
        WindowManager::FlightPoint(source), reward, std::move(callbacks),
        {.valueBarIndex = WindowManager::COIN_BAR_INDEX, .zOffset = WindowManager::FLIGHT_DEPTH});
}

void BoardWallet::Add(float amount) {
    ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + amount);
}

void BoardWallet::ReportIncome(float amount, float coinsBefore, std::string_view place) {
    QuorKitController::SoftInCome(AnalyticsManager::GetMoneyPercent(amount),
                                  AnalyticsManager::GetMoneyPercent(coinsBefore), place);
}

}  // namespace game
