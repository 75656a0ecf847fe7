/*
 * Moves a player over generated ground and checks that a window of tiles follows without gaps, and
 * that what the tiles carry follows with them. A tile is 10 units wide, centred on its cell, with
 * its origin at height -10. Tests register their own tile templates first, then build a level that
 * names them, then move, respawn or rebuild. Rebuilding with the same map keeps the tiles, so
 * state left on them by one level can reach the next, and several tests build more than once for
 * that reason. Enemies on tiles are registered with the spawner, which is how the tests tell those
 * in play from those merely present.
 */
#include "creatures/enemy/food_drop.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/spline/spline.h"
#include "world/chunks/components/on_reply_component.h"
#include "world/world_test.h"

namespace game {

class TerrainGeneratorTest : public WorldTest {
protected:
    // An ASSERT inside the lambda leaves only the lambda, so the other cells are still checked
    // after one is found empty.
    static void ExpectWindowAround(int x, int y) {
        EXPECT_EQ(Terrain().ExistedChunks().size(), 9u);
        GridWindow::Around({x, y}, 1, 1, 1).ForEach([](Vector2Int cell) {
            const GroundChunk* tile = TileAt(cell.x, cell.y);
            ASSERT_TRUE(tile && tile->Owner().IsActiveInHierarchy()) << cell.x << ", " << cell.y;
            EXPECT_THAT(tile->Owner().Position(), IsAt(cell.x * 10, -10, cell.y * 10));
        });
    }
    // Inactive children are gathered as well and then filtered by asking the spawner for their
    // colliders, so an enemy counts by being registered and not by being visible.
    static std::vector<EnemyCreature*> EnemiesInPlayOn(const GroundChunk& tile) {
        std::vector<EnemyCreature*> enemies = tile.Owner().GetComponentsInChildren<EnemyCreature>(Include::Inactive);
        std::erase_if(enemies, [](EnemyCreature* enemy) { return !Spawner().TryGetEnemy(*enemy->GetCollider()); });
        return enemies;
    }
    // The tile must contain a Body, because the result of the search is used unchecked.
    static bool IsPhysical(const GroundChunk* tile) {
        return !tile->Owner().GetComponentInChildren<Body>()->IsKinematic();
    }
};

TEST_F(TerrainGeneratorTest, LeavesNoGapInAnyDirectionAndReusesItsTiles) {
    Build();
    // Steps sideways, diagonally, by two rows and across a long distance, then back to the start.
    // Each stop is 4 units off the centre, still less than half a tile: row 2 is reached at z =
    // 16, which rounds to 2.
    for (const Vector2Int& tile : {Vector2Int(1, 0), {1, 1}, {0, 2}, {-1, 1}, {-1, -1}, {7, -9}, {0, 0}}) {
        MoveTo(tile.x * 10.f + 4.f, tile.y * 10.f - 4.f);
        ExpectWindowAround(tile.x, tile.y);
    }
    // Even the long jump, which leaves no old cell in view, must be served by the same nine tiles.
    EXPECT_EQ(Scenes::FindAll<GroundChunk>(Include::Inactive).size(), 9u);
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Terrain().GetPositionInChunk({25, 0, 35}), Vector2Int(2, 4));
}

TEST_F(TerrainGeneratorTest, OptimizedGenerationRunsARowAhead) {
    Build(R"("TerrainGenerationComponent": {"isOverridingTerrainGenerationInfo": true,
        "terrainGenerationInfo": {"viewDistance": [1, 1], "isOptimizedGeneration": true}})");
    // Plain rounding would keep z = 20.3 in row 2 until 25. Here the window moves on just after
    // the centre of row 2 is passed, with a little slack that still leaves 20.1 in row 2. At -15,
    // halfway between two rows, the one ahead, -1, is used.
    for (const auto& [z, row] : {std::pair(20.1f, 2), std::pair(20.3f, 3), std::pair(-15.f, -1)}) {
        MoveTo(0, z);
        ExpectWindowAround(0, row);
    }
}

TEST_F(TerrainGeneratorTest, KeepsTheSameMapAndReplacesAnother) {
    AddTile("other");
    Build();
    // A handle turns false once its tile is destroyed, so it can tell a kept tile from a replaced
    // one.
    const Handle<GroundChunk> first = TileAt(1, 1);
    Build();
    EXPECT_EQ(TileAt(1, 1), first.Get());

    Build(R"("let": {"stage": "Frog", "tiles": ["test/other"]})");
    // Gives the old tiles time to be destroyed before the handle and the total are read.
    Step();
    EXPECT_FALSE(first);
    ExpectWindowAround(0, 0);
    EXPECT_EQ(Scenes::FindAll<GroundChunk>(Include::Inactive).size(), 9u);
}

TEST_F(TerrainGeneratorTest, AReplayBringsItsOwnTilesAndMaterials) {
    AddTile("autumn");
    Build(R"("OnReplyComponent": {"terrainChunkPaths": ["test/autumn"], "enemiesMaterials": [["foliage", 1]]})");
    auto* replay = chunk->GetChunkComponent<OnReplyComponent>();
    // The level was built as a first visit, so both generators are initialised again by hand with
    // the same replay component. The tile and the material count are read only after both calls.
    Terrain().Initialize(*player, chunk->EvolutionStage(), chunk->GetChunkComponent<TerrainGenerationComponent>(),
                         chunk->GetGenerationInfo(), replay, nullptr, true, false);
    Spawner().Initialize(player->GetCreature(), 0.f, *chunk, chunk->GetGenerationInfo(), replay, nullptr);
    ExpectWindowAround(0, 0);
    EXPECT_THAT(TileAt(0, 0)->Owner().Name(), testing::StartsWith("autumn"));
    EXPECT_EQ(chunk->GetGenerationInfo()->Materials().size(), 1u);
}

TEST_F(TerrainGeneratorTest, APrePlacedTileLastsThroughItsLevelAndIsMadeAnewAfterADeath) {
    AddTile("camp");
    Build(R"("TerrainGenerationComponent": {"terrainChunksInfo": {"isNeedPregeneratedGroundChunk": true,
        "pregeneratedGroundChunkPath": "test/camp", "pregeneratedGroundChunkPosition": [0, 1], "isPositionAbsolute": true}})");
    const Handle<GroundChunk> camp = TileAt(0, 1);
    // The window now covers rows 7 to 9, far from the camp, yet its tile must not be reused for
    // them.
    MoveTo(0, 80);
    EXPECT_EQ(TileAt(0, 1), camp.Get());

    Respawn();
    EXPECT_FALSE(camp);
    // The camp is a new object in the old cell, and the list must hold that one alone.
    EXPECT_THAT(Terrain().PregeneratedGroundChunks(), testing::ElementsAre(TileAt(0, 1)));
    Build();
    EXPECT_TRUE(Terrain().PregeneratedGroundChunks().empty());
    // A level without a camp gets its nine ordinary tiles, including one in the cell the camp
    // occupied.
    ExpectWindowAround(0, 0);
}

TEST_F(TerrainGeneratorTest, ACulledTileComesBackVisible) {
    Build(R"("TerrainGenerationComponent": {"isOptimizeDisableChunks": true, "xOptimizationValue": 0.3,
        "yDownOptimizationValue": 0.3})");
    // The player is 0.4 of a tile right of the centre, beyond the limit of 0.3, so the column to
    // the left is switched off. The row behind is off as well: tile (-1, 1) is hidden, while (0,
    // 0) and (1, 1) stay.
    MoveTo(4, 0);
    for (const ChunkGroundObject& tile : Terrain().ExistedChunks()) {
        const Vector2Int at = tile.groundChunk->PositionInWorld();
        EXPECT_EQ(tile.groundChunk->Owner().IsActiveSelf(), at.x >= 0 && at.y >= 0);
    }
    Build(R"("CreatureChunk": {"isNeedResetChunksAroundPlayer": true})");
    ExpectWindowAround(0, 0);
    Build(R"("TerrainGenerationComponent": {"isOptimizeDisableChunks": true})");
    // Lets the culling act on the tiles before the next build, which keeps the same map and so has
    // to switch them on again.
    Step();
    Build();
    ExpectWindowAround(0, 0);
}

TEST_F(TerrainGeneratorTest, OnlyThePlayersTileIsPhysicalAlsoAfterADeath) {
    // The rock starts out kinematic, so it can only become physical when its tile is switched
    // over.
    AddTile("rocky", "",
            R"("Rock": {"Body": {"isKinematic": true, "useGravity": false}, "PhysicsObject": {"bodies": ["."]}})");
    Build(R"("let": {"tiles": ["test/rocky"]})");
    const auto expectOnly = [](int x, int y) {
        // Comparing the two conditions checks both directions at once: the player's tile must be
        // physical and the others must not.
        for (GroundChunk* tile : Scenes::FindAll<GroundChunk>()) EXPECT_EQ(IsPhysical(tile), tile == TileAt(x, y));
    };
    expectOnly(0, 0);
    Respawn();
    expectOnly(0, 0);
    // The tile just left must become kinematic again, not only the new one physical.
    MoveTo(10, 0);
    expectOnly(1, 0);
}

TEST_F(TerrainGeneratorTest, TheNavigationMeshFollowsTheLaidTilesOnly) {
    // The pool holds 12 tiles and the window needs 9, which leaves three spare ones that must stay
    // out of the mesh.
    Build(R"("TerrainGenerationComponent": {"isOverridingTerrainGenerationInfo": true,
        "terrainGenerationInfo": {"viewDistance": [1, 1], "isBuildingNavMesh": true},
        "isNeedOverrideAmountChunksInPool": true, "amountChunksInPool": 12})");
    // Row 1 ends at z = 15, so the closest walkable point to z = 20 lies short of that. After the
    // move, row 2 is laid and the point itself can be reached.
    EXPECT_LT(Terrain().GetClosestEmptyPoint({0, 0, 20}).z, 15.f);
    // Laid tiles have their origin at -10 and their ground near 0. A spare tile left at height 0
    // would put ground near 10, where this search must find nothing.
    EXPECT_FALSE(Navigation::NearestPoint({0, 10, 0}, 2.f));
    MoveTo(0, 10);
    EXPECT_NEAR(Terrain().GetClosestEmptyPoint({0, 0, 20}).z, 20.f, 0.1f);
}

TEST_F(TerrainGeneratorTest, TilesGenerateEnemiesAwayFromThePlayerAndTakeThemAlongWhenTheyGo) {
    AddTile("lively", R"("GroundChunk": {
        "isNeedGenerateEnemyCreature": true,
        "enemyCreatureGenerationInfo": {"numberOfRandomObject": 5, "randomPlaceInfos": [["A", 1], ["B", 3]]},
        "isNeedGenerateMultiplyEnemyCreature": true,
        "multiplyEnemyCreatureGenerationInfo": {"multiplyEnemyGenerationPoint": [
            {"point": "A", "multiplyEnemyTemplates": [[{"enemyTemplates": "@test/hunter"}, 1]]}]}})",
            R"("A": {"position": [4, 0, 0]}, "B": {"position": [-4, 0, 0]},
               "Berry": {"extends": "test/berry", "position": [0, 0, 4]})");
    Build(R"("let": {"tiles": ["test/lively"]})");
    // Only the berry placed in the template is in play here. The tile behind adds three generated
    // enemies to it, although numberOfRandomObject asks for 5.
    EXPECT_EQ(EnemiesInPlayOn(*TileAt(0, 0)).size(), 1u);
    GroundChunk& behind = *TileAt(0, -1);
    EXPECT_EQ(EnemiesInPlayOn(behind).size(), 4u);

    EnemyCreature& berry = *behind.PlacedEnemies().at(0);
    berry.ForceKill();
    // The berry is killed and shifted, and a dropped food is added to the tile, so the tile's
    // return has to undo a death, a move and an extra creature.
    berry.Owner().SetLocalPosition(ZERO);
    FoodDrop{Resources::Load<EnemyCreature>("test/berry"), behind.Owner(), ZERO, 0.f, 0.f, 0.f}.At({0, 0, -10});
    Terrain().ToggleOffAll();
    EXPECT_TRUE(EnemiesInPlayOn(behind).empty());

    MoveTo(0, 0);
    Terrain().ForceUpdateMap();
    Step();
    EXPECT_TRUE(berry.IsAlive() && berry.IsActiveEnemy());
    EXPECT_THAT(berry.Owner().LocalPosition(), IsAt(0, 0, 4));
    // Eight tiles with 4 enemies and the player's with 1 make 33. Inactive ones are counted, so
    // neither the drop nor the earlier generated enemies may pile up.
    EXPECT_EQ(Scenes::FindAll<EnemyCreature>(Include::Inactive).size(), 8u * 4 + 1);
}

TEST_F(TerrainGeneratorTest, TheFeverSwapsPlacedEnemiesForBonusOnes) {
    AddTile("festive", R"("GroundChunk": {"bonusCreaturesContainer": "Bonus"})",
            R"("Berry": {"extends": "test/berry", "position": [4, 0, 0]},
               "Bonus": {"children": {"Coin": {"extends": "test/berry", "position": [0, 0, 4]}}})");
    Build(R"("let": {"tiles": ["test/festive"]})");
    GroundChunk& tile = *TileAt(1, 1);
    EXPECT_THAT(EnemiesInPlayOn(tile), testing::ElementsAre(tile.PlacedEnemies().at(0).Get()));
    tile.ReplaceEnemyCreatures(true);
    // The swap takes time, and the check of the scale below needs the bonus creature fully grown.
    StepSeconds(1.5f);
    EXPECT_THAT(EnemiesInPlayOn(tile), testing::ElementsAre(tile.BonusLevelEnemies().at(0).Get()));
    EXPECT_THAT(tile.BonusLevelEnemies()[0]->Owner().LocalScale(), IsAt(1, 1, 1));
}

TEST_F(TerrainGeneratorTest, FillersRunOnceAndAddToTheTilesLists) {
    // Content has to be registered before the tile that refers to it is built. The egg is an enemy
    // inside the nest and is counted with the tile's own enemies.
    AddContent("templates/test/nest.json",
               R"({"BaseGroundController": {}, "children": {"Egg": {"extends": "test/berry"}}})");
    AddContent("templates/test/crate.json", R"({"PhysicsObject": {}})");
    AddTile("filled", R"("GroundChunk": {"multiplyEnemyCreatureGenerationInfo": {"multiplyEnemyGenerationPoint": [
        {"point": "Fillers", "multiplyEnemyTemplates": [[{}, 1]]}]}})",
            R"("Fillers": {
        "CachedEnemyCreatures": {"cachedEnemyTemplate": "@test/berry", "positionInfo": [[[4, 0, 0]], [[-4, 0, 0]]]},
        "CachedEnemyCreatures#2": {"cachedEnemyTemplate": "@test/berry", "positionInfo": [[0]], "fillType": "BonusLevelEnemies"},
        "CachedEnemyCreatures#3": {"cachedEnemyTemplate": "@test/berry", "positionInfo": [[0]], "isNeedCreate": false},
        "CachedGroundControllerObjects": {"cachedObjects": [["@test/nest", [[[0, 0, 4]]]]]},
        "CachedSimpleObjects": {"cachedObjects": [{"template": "@test/crate", "positionInfo": [[0]]},
                                                  {"physicsTemplate": "@test/crate", "positionInfo": [[0]]}]},
        "CachedSplineComputer": {"cachedObjects": [{"template": "@world/spline", "parent": ["."], "positionInfo": [[0]],
            "multiplyEnemyCreatureIndex": [[0, 0]], "splineInfo": [{"pointPosition": [[0, 0, 0], [0, 0, 3]]}]}]}})");
    Build(R"("let": {"tiles": ["test/filled"]})");
    // If the fillers ran again on a respawn, the counts below would double.
    Respawn();
    for (const ChunkGroundObject& laid : Terrain().ExistedChunks()) {
        GroundChunk& tile = *laid.groundChunk;
        // Two berries from the first filler and the egg in the nest. The second filler's berry
        // goes to the bonus list, and the third creates nothing.
        EXPECT_EQ(EnemiesInPlayOn(tile).size(), 3u);
        EXPECT_EQ(tile.BonusLevelEnemies().size(), 1u);
        EXPECT_EQ(tile.GroundControllers().size(), 1u);
        // Both crates have the same template, but only the one given as physicsTemplate joins the
        // list.
        EXPECT_EQ(tile.PhysicsObjects().size(), 1u);
        const auto& point = tile.GetMultiplyEnemyCreatureGenerationInfo().multiplyEnemyGenerationPoint[0];
        // The index pair [0, 0] ties the spline to the first template of the first point, which
        // was empty in the JSON. Its end is 3 units along z at world height 0, which is 10 above
        // the tile's origin.
        const Vector3 end = point.multiplyEnemyTemplates[0].item.splineComputer->PositionAt(1.f);
        EXPECT_THAT(tile.Owner().InverseTransformPoint(end), IsAt(0, 10, 3));
    }
}

}  // namespace game
