/*
 * Builds small levels from JSON fragments and checks where the spawner puts food, hunters and
 * mission creatures, and when it takes them back. The spawner divides the world into square cells
 * of 10 units round the player, and the helpers reduce its areas and creatures to sets of cells or
 * points that can be compared at once. Moving the player shifts the window of cells, and creatures
 * that drop out of it return to a pool for reuse. Missions arrive through an event, so the level
 * has to be built before one is started.
 */
#include <set>

#include "core/modes/missions/mission_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "world/world_test.h"

namespace game {

class EnemySpawnerTest : public WorldTest {
protected:
    using Cells = std::set<std::pair<int, int>>;

    // The components are pasted in front of the CreatureChunk key, so a caller's fragment must end
    // with a comma.
    void BuildWith(std::string_view generationInfo, std::string_view components = {}) {
        Build(fmt::format(R"({}"CreatureChunk": {{"generationInfo": {{{}}}}})", components, generationInfo));
    }
    // The list is chosen by a pointer to a member function, so the same loop serves food, hunters
    // and special creatures.
    static Cells CellsWith(const SpawnArea::Enemies& (SpawnArea::*list)() const) {
        Cells cells;
        for (const SpawnArea* area : Spawner().CurrentAreas()) {
            if (!(area->*list)().empty()) cells.emplace(area->CellPosition().x, area->CellPosition().y);
        }
        return cells;
    }
    // A set merges equal points, so a size that matches the number of creatures also proves that
    // no two share a place.
    static std::set<std::pair<float, float>> FoodPoints() {
        std::set<std::pair<float, float>> points;
        for (EnemyCreature* food : Spawner().AllFoodsOnScene()) {
            points.emplace(food->Owner().Position().x, food->Owner().Position().z);
        }
        return points;
    }
    static void StartMission(int budget) {
        Mission mission;
        mission.specialCreatureTemplate = Resources::Load<EnemyCreature>("test/food");
        mission.spawnChance = 1.f;
        mission.spawnRangeInAreas = 3;
        mission.maxSpecialCreatureOnScene = budget;
        MissionManager::Instance().OnNeedSpawnCreature.Raise(mission);
    }
};

TEST_F(EnemySpawnerTest, FoodFollowsThePlayerOnAGridAndComesFromAPool) {
    BuildWith(R"("spawnThreshold": 0)");
    // Nine cells less the player's own leave 8, each with a grid of 4 by 4 foods.
    EXPECT_EQ(Spawner().AllFoodsOnScene().size(), 8u * 16);
    EXPECT_FALSE(CellsWith(&SpawnArea::Creatures).contains({0, 0}));
    EXPECT_TRUE(FoodPoints().contains({7.f, -3.f}));

    for (int step = 1; step <= 4; ++step) MoveTo(step * 10.f, step * -10.f);
    EXPECT_EQ(Spawner().CurrentAreas().size(), 9u);
    // The last step ends at (40, -40), which is cell (4, -4). The set sorts by x and then y, so
    // its first entry is the window's corner (3, -5).
    EXPECT_EQ(*CellsWith(&SpawnArea::Creatures).begin(), std::pair(3, -5));
    EXPECT_EQ(FoodPoints().size(), 9u * 16);
    // Inactive creatures are counted too. Four moves have left the total at one full window of
    // 144, so food from abandoned cells was reused rather than created anew.
    EXPECT_EQ(Scenes::FindAll<EnemyCreature>(Include::Inactive).size(), 9u * 16);
}

TEST_F(EnemySpawnerTest, ADeathBringsTheSameFoodBackButNoHunters) {
    BuildWith(R"("spawnThreshold": 0.55, "isWithHunter": true, "yViewDistance": [1, 2])");
    const auto food = FoodPoints();
    // The view reaches one row back and two ahead, giving 3 by 4 cells, or 11 without the
    // player's. The threshold must leave some of those 176 places empty and fill others, or the
    // comparison after the respawn would say little about the pattern.
    ASSERT_THAT(food.size(), testing::AllOf(testing::Gt(0u), testing::Lt(11u * 16)));
    EXPECT_EQ(CellsWith(&SpawnArea::Hunters), (Cells{{-1, 2}, {0, 2}, {1, 2}}));

    // One food is missing when the level restarts, so equal point sets show that the dead one came
    // back in its place.
    Spawner().AllFoodsOnScene().front()->ForceKill();
    int announcements = 0;
    EnemySpawner::NoEnemiesOnScene.Add(this, [&] { ++announcements; });
    Respawn();
    EXPECT_EQ(FoodPoints(), food);
    EXPECT_TRUE(Spawner().AllHuntersOnSceneNotCleaned().empty());
    EXPECT_EQ(announcements, 1);
}

TEST_F(EnemySpawnerTest, FoodWalksInFromARingRoundAPlayerWhoIsCarriedOver) {
    constexpr float RING = 8.3f;  // the diagonal of a cell, over 1.7
    const auto nearest = [] {
        // Starting at twice the ring gives an answer even when there is no food, and one that
        // fails the first check.
        float distance = RING * 2.f;
        for (const auto& [x, z] : FoodPoints()) distance = std::min(distance, std::hypot(x, z));
        return distance;
    };
    Spawn(R"({"UpdateManager": {}})");
    // The flag has to be set before the level is built, because the first food is placed during
    // the build. Ordinary grid food at (7, -3) would stand about 7.6 from the player, clearly
    // inside the 8.3 expected here.
    LevelTransitionController::Instance().wasPreviousCreatureSet = true;
    BuildWith(R"("spawnThreshold": 0)");
    EXPECT_NEAR(nearest(), RING, 0.1f);
    StepSeconds(1.f);
    EXPECT_LT(nearest(), RING - 1.f);
}

TEST_F(EnemySpawnerTest, HuntersKeepToTheirRules) {
    // Ends with a comma so that more rules can follow. The hunters expected below all stand in the
    // column x = 0.
    const std::string column =
        R"("isWithHunter": true, "yViewDistance": [3, 4], "specifyHunterSpawn": true, "spawnXOffset": 5, )";
    // With a radius of 35, the cells whose centres lie up to 30 away are ruled out, and only (0,
    // 4), at 40, is left.
    const std::pair<std::string, Cells> cases[] = {
        {R"("spawnHunterEvery": 3)", {{0, -3}, {0, -2}, {0, 3}}},
        {R"("spawnHunterEvery": 1, "noEnemiesSpawnRadius": 35)", {{0, 4}}},
        {R"("spawnHunterEvery": 1, "spawnOnlyForward": true, "removeZoneLeftCorner": 99, "removeZoneRightCorner": 35)",
         {{0, 2}, {0, 3}}},
        {R"("spawnHunterEvery": 1, "hunterSpawnChance": 0)", {}},
    };
    for (const auto& [rules, cells] : cases) {
        BuildWith(column + R"("maxEnemiesForChunk": 3, )" + rules);
        EXPECT_EQ(CellsWith(&SpawnArea::Hunters), cells) << rules;
        // Each filled cell holds the three hunters the chunk allows. Since the level is rebuilt
        // for every case, the total also shows that none remain from the case before.
        EXPECT_EQ(Spawner().AllHuntersOnSceneNotCleaned().size(), 3 * cells.size()) << rules;
    }
}

TEST_F(EnemySpawnerTest, AHunterThatFollowsThePlayerOutlivesItsCell) {
    BuildWith(R"("isWithHunter": true, "yViewDistance": [2, 1], "xViewDistance": 0)");
    EnemyCreature& hunter = *Spawner().AllHuntersOnSceneNotCleaned().at(0);
    MoveTo(0, -10);
    // The point lies in cell (0, 0), which stays in view during the next two moves, whatever cell
    // the hunter was spawned in.
    hunter.Owner().SetPosition({0, 0, 1});
    hunter.GetCreature().InitializePositionAndForwardRotation();
    MoveTo(0, 0);
    MoveTo(0, 10);
    // Stops the test before the area of a hunter that was taken away is dereferenced.
    ASSERT_TRUE(hunter.IsActiveEnemy());
    EXPECT_EQ(hunter.Area()->CellPosition(), Vector2Int(0, 0));
}

TEST_F(EnemySpawnerTest, APooledCreatureIsStoredOnceAndComesBackAsItsTemplate) {
    BuildWith("", R"("SpawnNewCreaturesComponent": {"spawnChance": 1, "maxCountForSpawn": 1,
        "creaturesToSpawn": [{"enemyCreature": "@test/food", "scale": 3, "overridenWorth": 7}]}, )");
    EnemyCreature& giant = *Spawner().AllFoodsOnScene().at(0);
    EXPECT_EQ(giant.Worth(), 7);
    EXPECT_EQ(giant.Owner().LocalScale().x, 3.f);
    // Fetched while the creature is still in play, because the area is reached through it.
    SpawnArea& area = *giant.Area();

    Spawner().RemoveEnemy(&giant, false, true);
    // Removing it again must not store it a second time. If it did, both calls to AddFood below
    // would hand out the same creature.
    Spawner().RemoveEnemy(&giant, false, true);
    EXPECT_EQ(&Spawner().AddFood({50, 0, 0}, area), &giant);
    // The worth of 7 and the scale of 3 belonged to one spawning and must not survive the pool.
    EXPECT_EQ(giant.Worth(), 1);
    EXPECT_EQ(giant.Owner().LocalScale().x, 1.f);
    EXPECT_NE(&Spawner().AddFood({50, 0, 0}, area), &giant);
}

TEST_F(EnemySpawnerTest, MixesOtherFoodInByWeight) {
    BuildWith(R"("spawnThreshold": 0)", R"("SpawnDifferentCreatureChunkComponent": {"rewriteAbTestCheck": true,
        "additionalCreatures": [{"creature": "@test/berry", "weight": 3}]}, )");
    const EnemyCreature* berry = Resources::Load<EnemyCreature>("test/berry");
    const auto berries =
        std::ranges::count_if(Spawner().AllFoodsOnScene(), [&](auto food) { return food->PoolId() == berry; });
    // Weight 3 against 1 for the usual food gives three quarters of 128, which is 96. The choice
    // is random, so 16 either way is allowed.
    EXPECT_NEAR(static_cast<float>(berries), 128 * 0.75f, 16.f);
}

TEST_F(EnemySpawnerTest, MixesFurtherHuntersInByWeight) {
    BuildWith(R"("isWithHunter": true, "maxEnemiesForChunk": 8, "xViewDistance": 3, "yViewDistance": [3, 4],
        "hunterTemplates": [{"hunterTemplate": "@test/berry", "weight": 3}])");
    const EnemyCreature* berry = Resources::Load<EnemyCreature>("test/berry");
    const auto& hunters = Spawner().AllHuntersOnSceneNotCleaned();
    const auto berries = std::ranges::count_if(hunters, [&](const auto& hunter) { return hunter->PoolId() == berry; });
    // The share is only meaningful for a large sample, and this also rules out a division by zero.
    ASSERT_GT(hunters.size(), 100u);
    EXPECT_NEAR(static_cast<float>(berries) / static_cast<float>(hunters.size()), 0.75f, 0.1f);
}

TEST_F(EnemySpawnerTest, SpreadsAMissionsCreaturesOverARing) {
    // One creature goes to the cell behind the player, and two go to opposite sides. A budget of
    // 9, one more than the eight cells that touch the player's, places none.
    const std::pair<int, Cells> cases[] = {{1, {{0, -1}}}, {2, {{0, -1}, {0, 1}}}, {9, {}}};
    for (const auto& [budget, cells] : cases) {
        BuildWith("", R"("MissionComponent": {}, )");
        StartMission(budget);
        EXPECT_EQ(CellsWith(&SpawnArea::SpecialCreatures), cells) << budget;
    }
}

TEST_F(EnemySpawnerTest, EatingOneMissionCreatureSendsTheOthersAway) {
    BuildWith("", R"("MissionComponent": {"missionCreatureScale": 2}, )");
    StartMission(4);
    std::vector<Vector3> eatenAt;
    EnemySpawner::OnSpecialCreatureEaten.Add(this, [&](Vector3 position) { eatenAt.push_back(position); });

    EnemyCreature& quarry = *Spawner().AllSpecialCreaturesOnSceneNotCleaned().at(1);
    // Copied before the kill, since the creature may be moved or pooled afterwards.
    const Vector3 position = quarry.Owner().Position();
    EXPECT_EQ(quarry.Owner().LocalScale().x, 2.f);
    quarry.ForceKill();
    // The player moves twenty cells away, so the remaining creatures lose their cells. They must
    // go without being reported as eaten, and none may appear in the new window.
    MoveTo(200, 0);
    EXPECT_THAT(eatenAt, testing::ElementsAre(position));
    EXPECT_TRUE(Spawner().AllSpecialCreaturesOnSceneNotCleaned().empty());
}

}  // namespace game
