/*
 * Keeps the value bars on screen and sends rewards flying into them. Bars and flight controllers
 * sit in two lists that share one index: the authored bars come first, then a chest bar for each
 * chest type. CreateValueBars has to fill both lists before the first flight; until then, showing,
 * hiding and counting find no bar and do nothing. Start3DValueAnimation and
 * PlaySkipTicketAnimation both go through StartValueCollectedAnimation, which works out the two
 * ends of the flight and hands it to the controller at the bar's index.
 */
#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/reward_values_common_data.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "interface/hud/bars/chest_bar.h"
#include "interface/hud/flights/fly_value_ui_controller.h"
#include "interface/windows/window_manager.h"

namespace game {

void WindowManager::CreateValueBars() {
    for (const auto& original : valueBarTemplates)
        currentValueBars.emplace_back(Instantiate(*original, coinBarTransform));
    // The controllers need the same number and order as the templates, or the chest controllers
    // added below would stand at other indexes than their bars.
    currentValueControllers = valueControllers;
    // Without a chest bar the lists end here, and a chest's index finds no bar.
    if (!chestValueBar) return;
    // GetChestValueBarIndex works the index out from the enum value, so the types have to come
    // here in the order of their values, starting at 0. With three templates, the type with value
    // 1 must be made second, to land at index 4.
    for (RewardType type : RewardValuesCommonData::AllChestTypes) {
        ChestBar& bar = Instantiate(*chestValueBar, &chestValueBarTransform->Owner());
        bar.SetChestType(type);
        currentValueBars.emplace_back(bar);
        currentValueControllers.emplace_back(chestFlyValueUiController);
    }
}

// Fills hidden bars as well, so a bar has its saved count before it is shown.
void WindowManager::ShowSavedCounts() {
    ChangeCountForValueBar(COIN_BAR_INDEX, ProgressManager::CoinsCount());
    ChangeCountForValueBar(DNK_BAR_INDEX, static_cast<float>(ProgressManager::DnkCount()));
    ChangeCountForValueBar(SKIP_TICKETS_BAR_INDEX, static_cast<float>(ProgressManager::GetSkipTicketsCount()));
    auto chestCounts = ProgressManager::GetChestCounts(ProgressManager::CollectedChests());
    for (RewardType type : RewardValuesCommonData::AllChestTypes) {
        ChangeCountForValueBar(GetChestValueBarIndex(type), static_cast<float>(chestCounts[type]));
    }
}

// Null stands for an index without a bar, so callers that accept any index must check the result.
ValueBar* WindowManager::BarAt(int index) const {
    return index >= 0 && index < std::ssize(currentValueBars) ? currentValueBars[index].Get() : nullptr;
}

int WindowManager::GetChestValueBarIndex(RewardType chestType) {
    return static_cast<int>(chestType) + static_cast<int>(Instance().valueBarTemplates.size());
}

void WindowManager::ShowValueBar(int index, float /*yOffset*/) {
    ValueBar* bar = BarAt(index);
    if (!bar || bar->IsShowed()) return;
    if (index == SKIP_TICKETS_BAR_INDEX && !AbTestController::IsSkipTicketsAvailable()) return;
    bar->Show();
    CorrectPositions();
    if (chestValueBarTransform) chestValueBarTransform->RebuildLayout();
}

void WindowManager::HideValueBar(int index, bool isImmediately) {
    if (!IsValueBarShown(index)) return;
    BarAt(index)->Hide(isImmediately);
    CorrectPositions();
}

void WindowManager::HideAllValueBars(bool isImmediately) {
    for (const auto& bar : currentValueBars) bar->Hide(isImmediately);
}

bool WindowManager::IsValueBarShown(int index) const {
    const ValueBar* bar = BarAt(index);
    return bar && bar->IsShowed();
}

void WindowManager::ChangeCountForValueBar(int index, float count) {
    if (ValueBar* bar = BarAt(index)) bar->ChangeCount(count);
}

// Stacks the shown bars downwards in list order. With the first position at y = -20 and an offset
// of 50, three bars stand at -20, -70 and -120. A bar that is hidden or keeps its own place is
// skipped before the step down, so it leaves no gap.
void WindowManager::CorrectPositions() {
    Vector2 position = firstBarAnchoredPosition;
    for (const auto& bar : currentValueBars) {
        if (!bar->IsShowed() || !bar->IsNeedMoveDownForCorrect()) continue;
        bar->GetRect().SetAnchoredPosition(position);
        position.y -= offsetBetweenBars;
    }
}

void WindowManager::StartValueCollectedAnimation(Vector3 startAnimationPosition, float reward,
                                                 CoinAnimationCallbacks callbacks, const FlightOptions& options) {
    // Unlike the show and hide calls, a flight always gets a bar: with six controllers, index 9
    // becomes 5 and -1 becomes 0. The lists must not be empty, as the bar is used unchecked below.
    const int index = Clamp(options.valueBarIndex, 0, static_cast<int>(currentValueControllers.size()) - 1);
    const Handle<ValueBar> bar = BarAt(index);
    Vector3 from = startAnimationPosition;
    Vector3 to = BarPoint(*bar, options);
    if (options.isInverse) std::swap(from, to);

    // The bar reacts at the end of the flight that touches it: where icons land, or where they
    // start when they fly out of the bar.
    ShareAction& atTheBar = options.isInverse ? callbacks.onStartFly : callbacks.onEndFly;
    // The caller's step is copied into the new one before it is replaced, and runs first, so a
    // count it changes is up to date when the bar reacts.
    atTheBar = [bar, callersStep = atTheBar](float share) {
        if (callersStep) callersStep(share);
        bar->ValueCollected();
    };
    // The chest bars share one controller, so it must learn the type before the flight starts.
    if (const auto* chestBar = dynamic_cast<ChestBar*>(bar.Get())) {
        chestFlyValueUiController->SetChestRewardType(chestBar->ChestRewardType());
    }
    currentValueControllers[index]->StartAnimation(from, to, reward, std::move(callbacks), options);
}

// A given end position wins over the rest. Otherwise an interface flight ends at the bar's own
// coin, and a world flight at the point the bar covers at some depth before the camera. Without a
// zOffset, a camera at z = -10 gives a depth of 10, which reaches the plane z = 0 if it looks
// straight along z.
Vector3 WindowManager::BarPoint(const ValueBar& bar, const FlightOptions& options) {
    if (options.newEndPosition) return *options.newEndPosition;
    if (options.isUiAnimation) return bar.CoinPosition();
    const Handle<Camera> camera = Camera::Main();
    const float depth = options.zOffset.value_or(-camera->Owner().Position().z);
    return camera->ViewportToWorldPoint({Vector2(bar.ValueViewPortPosition()), depth});
}

void WindowManager::Start3DValueAnimation(float startValue, float reward, int valueBarIndex, Vector3 startPosition,
                                          float delayForStartValueAnimation,
                                          std::optional<CoinAnimationInfo> newCoinAnimationInfo, bool canSpeedUpOnTouch,
                                          Action endCallback) {
    const auto finish = [this, valueBarIndex, endCallback = std::move(endCallback)] {
        HideValueBar(valueBarIndex);
        if (endCallback) endCallback();
    };
    const FlightOptions options{.valueBarIndex = valueBarIndex,
                                .newCoinAnimationInfo = std::move(newCoinAnimationInfo),
                                .zOffset = zOffsetForProgressBarAnimations,
                                .isNeedDisableInput = false,
                                .canSpeedUpOnTouch = canSpeedUpOnTouch};
    // The bar appears only once the delay is over, together with the flight.
    Tweens::After(this, delayForStartValueAnimation, [=, this] {
        ShowValueBar(valueBarIndex);
        StartValueCollectedAnimation(
            startPosition, reward, {.animationEnded = finish, .onEndFly = CountUp(valueBarIndex, startValue)}, options);
    });
}

void WindowManager::PlaySkipTicketAnimation(int startValue, int addedValue, const SceneObject& startTransform,
                                            Action callback) {
    const auto before = static_cast<float>(startValue);
    const auto added = static_cast<float>(addedValue);
    // The last count comes from the two whole numbers, not from the summed shares: 5 tickets plus
    // 3 end on exactly 8.
    const auto finish = [this, total = before + added, callback = std::move(callback)] {
        ChangeCountForValueBar(SKIP_TICKETS_BAR_INDEX, total);
        if (callback) callback();
    };
    ChangeCountForValueBar(SKIP_TICKETS_BAR_INDEX, before);
    StartValueCollectedAnimation(FlightPoint(startTransform), added,
                                 {.animationEnded = finish, .onEndFly = CountUp(SKIP_TICKETS_BAR_INDEX, before)},
                                 {.valueBarIndex = SKIP_TICKETS_BAR_INDEX, .zOffset = FLIGHT_DEPTH});
}

// Bars round up, so the rounding error of the sum is cut off lest it show as one more.
ShareAction WindowManager::CountUp(int valueBarIndex, float startValue) {
    // The running sum lives inside the returned step, so each flight needs a CountUp of its own; a
    // reused one would go on from the last flight's sum.
    return WhileAlive([this, valueBarIndex, startValue, landed = 0.f](float share) mutable {
        constexpr float WITHOUT_ROUNDING_ERROR = 0.99999f;
        landed += share;
        // From 10, two shares of 2.5 show 13 and then 15: 2.499975 rounds up to 3, and 4.99995 to
        // 5.
        ChangeCountForValueBar(valueBarIndex, startValue + std::ceil(landed * WITHOUT_ROUNDING_ERROR));
    });
}

// Takes the element's x and y as screen coordinates and drops its z.
Vector3 WindowManager::FlightPoint(const SceneObject& element) {
    return FlightPoint(Vector2(element.Position()));
}

Vector3 WindowManager::FlightPoint(Vector2 screenPoint) {
    return Handle(Camera::Main())->ScreenToWorldPoint({screenPoint, FLIGHT_DEPTH});
}

}  // namespace game
