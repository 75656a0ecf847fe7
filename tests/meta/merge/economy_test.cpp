/*
 * Walks the whole road of units with the tables as they stand, without configuring any of its own,
 * to check that each unit has a template and a payable price and each chest a table entry.
 */
#include "game_support/game_test.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board/unit_road.h"
#include "meta/merge/tables/merge_tables.h"
#include "meta/merge/units/unit_info.h"
#include "world/road/custom_generator.h"

namespace game {

using ShippedEconomy = GameTest;

TEST_F(ShippedEconomy, EveryUnitExistsAndIsPaidForByAtMostThreeLevels) {
    Launch(INTRO_SCENE_NAME);
    const UnitRoad road(*CustomGenerator::Instance(), 1);
    const MergeTables tables = MergeTables::FromRemote();
    const auto priceOf = [&](UnitRank rank) { return tables.PriceOf(road.StateAt(rank.stateIndex), rank.chunkIndex); };

    for (UnitRank rank; rank.stateIndex <= road.ChestStateIndex(); ++rank.stateIndex) {
        for (rank.chunkIndex = 0; rank.chunkIndex < road.ChunkCount(rank.stateIndex); ++rank.chunkIndex) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(road.StateAt(rank.stateIndex)), rank.chunkIndex));
            ASSERT_NE(road.TemplateOf(rank), nullptr);
            EXPECT_EQ(road.TemplateOf(rank)->ChunkIndex(), rank.chunkIndex);
            // Chests are not bought, so the price checks below do not apply to them.
            if (road.IsChest(rank)) {
                EXPECT_NE(tables.ChestOf(rank.chunkIndex), nullptr);
                continue;
            }
            const int difference = tables.SpawnDifference(rank.stateIndex, rank.chunkIndex);
            // Two equal units merge into the next one, so a unit that is sold `difference` steps
            // lower takes 2^difference purchases. With a difference of 2, that is 4 times the
            // price of the unit two steps back.
            const float cost = std::ldexp(priceOf(road.StepBack(rank, difference)).price, difference);
            EXPECT_GT(priceOf(rank).price, 0.f);
            EXPECT_LE(cost, 3.f * priceOf(rank).levelReward);
        }
    }
    EXPECT_EQ(tables.EggOf(road.StateAt(0), 0), nullptr) << "the tutorial's two units must merge at once";
}

}  // namespace game
