#pragma once

#include <nlohmann/json.hpp>

#include "core/progress/progress_manager.h"
#include "game_support/game_test.h"
#include "interface/windows/window_type.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/units/unit_info.h"

namespace game {

// The shipped merge scene under plain tables: in the first two states the n-th unit costs 100 n, a level pays 1000 and
// an ad 70. The best unit is on sale, nothing waits in an egg, and nothing is earned unless a test says so.
class BoardTest : public GameTest {
protected:
    using Ranks = std::vector<UnitRank>;

    static constexpr int ALIEN = 20;
    static constexpr int CHESTS = 21;

    BoardTest();

    void ConfigurePrices(float idleReward);
    // Opens the board of a player who is past the tutorial, with the units on the first slots.
    void OpenBoard(UnitRank main, const Ranks& units, const Action& prepare = {});
    void Reopen(const Action& prepare = {});

    static MergeManager& Board() { return MergeManager::Instance(); }
    static UnitInfo* UnitOn(int slot) { return Board().Board().UnitOn(*Board().TransformsToSpawn().at(slot)); }
    static Ranks RanksOnBoard();
    static float Coins() { return ProgressManager::CoinsCount(); }

    // By touches, between points of the world.
    void DragBetween(Vector3 from, Vector3 to);
    void Drag(int fromSlot, int toSlot);
    void DragToTrash(int slot);
    // Taps a button, and waits for any ad and for all that locks the input.
    void Tap(const std::string& button);
    bool Shows(std::string_view text);
};

inline void PrintTo(UnitRank rank, std::ostream* stream) {
    *stream << rank.stateIndex << '/' << rank.chunkIndex;
}

}  // namespace game
