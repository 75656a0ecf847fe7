#pragma once

#include <set>

#include "harness/bot/finger.h"

namespace game {
class MergeManager;
class UnitBoard;
class UnitInfo;
}  // namespace game

namespace harness {

// Plays one visit to a merge board as a thrifty player would, without ads.
class BoardPilot {
public:
    explicit BoardPilot(Finger& hand) : finger(hand) {}

    // Each makes one move and returns true, or finds nothing left to do.
    bool MergeOnce(const UnitBoard& board);
    bool PlayOnce(MergeManager& manager);

private:
    bool OpenChest(const MergeManager& manager);
    bool BuyUnit(const MergeManager& manager);
    bool MakeRoom(const MergeManager& manager);
    void Carry(UnitInfo& unit, const SceneObject& destination);

    Finger& finger;
    std::set<Handle<UnitInfo>> moved;  // a unit that is still there after its move is not tried again
};

}  // namespace harness
