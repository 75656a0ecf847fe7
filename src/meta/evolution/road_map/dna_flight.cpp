/*
 * Separates saving a DNA reward from showing it: the stored total rises first, while the bar is
 * held at the old count and catches up as the flight lands.
 */
#include "meta/evolution/road_map/dna_flight.h"

#include "core/progress/progress_manager.h"
#include "interface/windows/window_manager.h"

namespace game {

namespace {

void ShowOnDnaBar(int count) {
    WindowManager::Instance().ChangeCountForValueBar(DNK_BAR_INDEX, static_cast<float>(count));
}

}  // namespace

int StoreDnaAheadOfFlight(int reward) {
    const int held = ProgressManager::DnkCount();
    ProgressManager::AddDnk(reward);
    ShowOnDnaBar(held);
    return held;
}

void FlyDnaToBar(const SceneObject& element, int shownCount, int reward, Action onEnd) {
    // Reads the total again at the end, so DNA added or spent during the flight is shown too.
    const auto finish = [onEnd = std::move(onEnd)] {
        ShowOnDnaBar(ProgressManager::DnkCount());
        if (onEnd) onEnd();
    };
    // Rounding each share up could overshoot, hence the cap: from 10 with 15 stored, two shares of
    // 2.5 show 13, then 15 instead of 16.
    const auto countUp = [shown = std::make_shared<int>(shownCount)](float share) {
        *shown = std::min(*shown + CeilToInt(share), ProgressManager::DnkCount());
        ShowOnDnaBar(*shown);
    };
    WindowManager::Instance().StartValueCollectedAnimation(
        WindowManager::FlightPoint(element), static_cast<float>(reward),
        {.animationEnded = finish, .onEndFly = countUp},
        {.valueBarIndex = DNK_BAR_INDEX, .zOffset = WindowManager::FLIGHT_DEPTH});
}

}  // namespace game
