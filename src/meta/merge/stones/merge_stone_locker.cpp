/*
 * Tracks how many stones are open, and paints and reveals them to match. Stones open in list
 * order, so the one count tells the open from the locked and is also the index of the next stone
 * for sale. Initialize must come first, since it records the positions that GetInfo hands out.
 */
#include "meta/merge/stones/merge_stone_locker.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "interface/animation/base_animation.h"

namespace game {

REGISTER(MergeStoneLocker);

void MergeStoneLocker::Initialize(int unlockedCount) {
    unlockedStones = unlockedCount;
    // Recorded before the lower stones are hidden, as the hiding animation may change where these
    // points lie.
    for (StoneInfo& stone : stonesInfo) stone.uiPosition = stone.uiTransform->Position();
    PaintStones();
    if (!IsFirstRowOpen() && bottomStonesAnimation) bottomStonesAnimation->Hide(true);
}

void MergeStoneLocker::UnlockStone() {
    ++unlockedStones;
    PaintStones();
    // Equality makes the lower stones appear once, as the count goes from 2 to 3, and not on later
    // unlocks.
    if (unlockedStones == MAX_STONES_COUNT_IN_ROW && bottomStonesAnimation) bottomStonesAnimation->Show();
}

std::optional<LockedStonesInfo> MergeStoneLocker::GetInfo() const {
    const int stoneCount = static_cast<int>(stonesInfo.size());
    if (unlockedStones >= stoneCount) return std::nullopt;

    LockedStonesInfo info;
    info.unlockButtonPosition = stonesInfo[unlockedStones].uiPosition;
    // With 6 stones and 1 open, the button goes to index 1 and an icon to 2. With 3 open, the
    // button goes to index 3 and icons to 4 and 5.
    const int shownStones = IsFirstRowOpen() ? stoneCount : std::min(stoneCount, MAX_STONES_COUNT_IN_ROW);
    for (int i = unlockedStones + 1; i < shownStones; ++i) info.lockIconPositions.push_back(stonesInfo[i].uiPosition);
    return info;
}

void MergeStoneLocker::Validate(Faults& faults) const {
    // Scenery that locks nothing needs no stones or materials, as DressScene does not initialize
    // it.
    if (!shouldLock) return;
    faults.Require(std::ssize(stonesInfo) >= MAX_STONES_COUNT_IN_ROW, "needs at least one row of stones");
    faults.Require(normalMaterial && lockedMaterial, "needs both materials");
    for (const StoneInfo& stone : stonesInfo) {
        faults.Require(stone.meshRenderer && stone.uiTransform,
                       "each stone needs a renderer and a point for its button");
    }
}

void MergeStoneLocker::PaintStones() const {
    for (int i = 0; i < std::ssize(stonesInfo); ++i) {
        stonesInfo[i].meshRenderer->SetMaterial(i < unlockedStones ? normalMaterial : lockedMaterial);
    }
}

}  // namespace game
