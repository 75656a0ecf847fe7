#pragma once

#include "core/game.h"

namespace game {

// Stores `reward` DNA at once and keeps the bar at the old count, which it returns.
int StoreDnaAheadOfFlight(int reward);
// Flies DNA that is already stored from an interface element to its bar, which counts up from `shownCount` and ends at
// the stored count. Input is locked meanwhile.
void FlyDnaToBar(const SceneObject& element, int shownCount, int reward, Action onEnd = {});

}  // namespace game
