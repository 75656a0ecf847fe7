#pragma once

#include "core/game.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class BaseAnimation;

struct StoneInfo {
    Handle<Renderer> meshRenderer;
    Handle<SceneObject> uiTransform;  // where its button or lock icon goes
    Vector3 uiPosition = ZERO;        // that point in the world, with the stone at full size

    RECORD(meshRenderer, uiTransform);
};

// What the merge window shows over the locked stones. Positions are in the world.
struct LockedStonesInfo {
    Vector3 unlockButtonPosition = ZERO;
    std::vector<Vector3> lockIconPositions;
    float unlockPrice = 0.f;
};

// The scenery of one state, with the stones under the slots that have to be bought.
// The stones beyond the first row come into view when that row is open.
class MergeStoneLocker : public Component {
public:
    static constexpr int MAX_STONES_COUNT_IN_ROW = 3;

    bool ShouldLock() const { return shouldLock; }
    void Initialize(int unlockedCount);
    void UnlockStone();
    // Without the price. None when every stone is open.
    std::optional<LockedStonesInfo> GetInfo() const;

    void Validate(Faults& faults) const override;

private:
    bool IsFirstRowOpen() const { return unlockedStones >= MAX_STONES_COUNT_IN_ROW; }
    void PaintStones() const;

    bool shouldLock = true;
    Handle<Material> normalMaterial;
    Handle<Material> lockedMaterial;
    std::vector<StoneInfo> stonesInfo;  // in the order in which they are unlocked
    Handle<BaseAnimation> bottomStonesAnimation;

    int unlockedStones = 0;

    AUTHORED(MergeStoneLocker, Component, shouldLock, normalMaterial, lockedMaterial, stonesInfo,
             bottomStonesAnimation);
};

}  // namespace game
