/*
 * Moves waiting chests onto the board and animates their flight out of a value bar. PlaceWaiting
 * lets the caller place each chest and writes back what is left. StartChestFlyAnimation shows the
 * bar, waits, then starts the flight, whose end hides the bar and runs the callback.
 */
#include "meta/merge/board/chest_arrivals.h"

#include "core/camera/object_over_ui_camera_controller.h"
#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "interface/windows/window_manager.h"

namespace game {

namespace {

void FlyChestOutOfBar(Handle<Object> owner, int bar, Vector3 endPosition, float startValue, const Action& callback) {
    ObjectOverUICameraController::Instance().EnabledCamera(true, owner);
    CoinAnimationCallbacks callbacks;
    callbacks.onInitialized = [bar, startValue](float flying) {
        // With stored chests the bar counts down by what is in flight: from 3, with 1 flying, it
        // shows 2. Otherwise it shows 0.
        WindowManager::Instance().ChangeCountForValueBar(
            bar, AbTestController::AreChestsStored() ? startValue - flying : 0.f);
    };
    callbacks.animationEnded = [owner, bar, callback] {
        // The camera and the bar are released even if the owner has died during the flight; only
        // the callback depends on it.
        ObjectOverUICameraController::Instance().EnabledCamera(false, owner);
        WindowManager::Instance().HideValueBar(bar);
        if (owner) callback();
    };
    WindowManager::Instance().StartValueCollectedAnimation(
        endPosition, 1.f, std::move(callbacks),
        {.valueBarIndex = bar, .zOffset = WindowManager::FLIGHT_DEPTH, .isNeedDisableInput = false, .isInverse = true});
}

}  // namespace

void ChestArrivals::PlaceWaiting(const std::function<bool(RewardType, float)>& trySpawn) {
    const std::vector<RewardType> waiting = ProgressManager::CollectedChests();
    std::map<RewardType, int> counts = ProgressManager::GetChestCounts(waiting);
    std::vector<RewardType> remainder;
    for (RewardType chest : waiting) {
        // The count includes the chest on offer. Of two of a kind, the first is offered with 2 and
        // the second with 1, or with 2 again if the first was refused.
        if (trySpawn(chest, static_cast<float>(counts[chest]))) {
            --counts[chest];
        } else if (AbTestController::AreChestsStored()) {
            remainder.push_back(chest);
        }
    }
    ProgressManager::SetCollectedChestWithoutValueBarUpdates(remainder);
}

void ChestArrivals::StartChestFlyAnimation(Object& owner, RewardType type, Vector3 endPosition, float startValue,
                                           Action callback) const {
    const int bar = WindowManager::GetChestValueBarIndex(type);
    WindowManager::Instance().ShowValueBar(bar);
    // The delay belongs to the WindowManager and not to the owner, and the owner is held by a
    // Handle, which can be tested after the wait.
    Tweens::After(WindowManager::Instance(), delayForStartChestFly,
                  std::bind_front(FlyChestOutOfBar, Handle(&owner), bar, endPosition, startValue, std::move(callback)));
}

}  // namespace game
