/*
 * Builds chunks from short pieces of JSON and checks what they make of them: names, goals,
 * templates, generation settings and faults. Remote values are set before the chunk that should
 * see them is spawned, and extra templates are added before JSON refers to them. The two tests of
 * refusals pass a Faults to the components' Validate and then count what TakeErrors returns. The
 * last test leaves CreatureChunk aside and lays plain BaseChunk strips through a
 * LevelByChunkGenerator.
 */
#include "core/progress/progress_manager.h"
#include "engine/render/model_renderer.h"
#include "world/chunks/components/spawn_new_creatures_component.h"
#include "world/chunks/level_by_chunk_generator.h"
#include "world/world_test.h"

namespace game {

using CreatureChunkTest = WorldTest;

// The name and the chunk type both go into the result: "Forest2" is lowered and its number split
// off, giving "forest_2", and the bonus ending follows. The chunk loaded from
// states/bacteria/chunk_1 reports "bacteria_1".
TEST_F(CreatureChunkTest, NamesItselfForAnalytics) {
    CreatureChunk& bonus = SpawnChunk(R"("name": "Forest2", "CreatureChunk": {"chunkType": "Bonus"})");
    bonus.MissionHandled();
    EXPECT_EQ(bonus.ChunkNameForAnalytic(), "forest_2_bonus_mission");
    EXPECT_EQ(Instantiate(*Resources::Load<CreatureChunk>("states/bacteria/chunk_1")).ChunkNameForAnalytic(),
              "bacteria_1");
}

TEST_F(CreatureChunkTest, TakesASoundRemoteGoalForTheSavedIndex) {
    SetRemote("creature_food_info", R"({"creatureFoodInfo": {"m_keys": [1], "m_values": [
        {"levelFoodInfo": {"m_keys": [0, 1, 3], "m_values": [0, 12, 99999]}}]}})");
    // The chunk's own goal is 7. Index 1 finds a usable 12, index 2 has no remote entry, and the
    // remote 0 and 99999 at indexes 0 and 3 are turned down, so those three keep 7.
    for (const auto& [savedIndex, goal] : {std::pair(0, 7), std::pair(1, 12), std::pair(2, 7), std::pair(3, 7)}) {
        ProgressManager::SetChunkIndexInBranchesLogic(savedIndex);
        EXPECT_EQ(SpawnChunk(R"("let": {"goal": 7})").CreaturesEatenForWin(), goal) << savedIndex;
    }
}

// Both chunks come from the same members, so the remote switch alone decides whether the
// component's player path replaces the chunk's own.
TEST_F(CreatureChunkTest, SwapsTheBonusPlayerOnlyWhileItsComponentIsAvailable) {
    const std::string members = R"("CreatureChunk": {"chunkType": "Bonus"}, "OnBonusLevelComponent": {
        "isWorkOnlyInAbTest": true, "isNeedChangePlayer": true, "playerCreaturePath": "states/bacteria/player"})";
    SetRemote("is_new_bonus_levels", 0);
    EXPECT_EQ(SpawnChunk(members).PlayerCreatureTemplatePath(), "test/player");
    SetRemote("is_new_bonus_levels", 1);
    EXPECT_EQ(SpawnChunk(members).PlayerCreatureTemplatePath(), "states/bacteria/player");
}

TEST_F(CreatureChunkTest, AppliesOnlyTheNewComponentsThatAreSwitchedOn) {
    SetRemote("new_levels_ab_tests", R"({"isNewHuntersComponentAvailable": true})");
    CreatureChunk& made = SpawnChunk(R"(
        "NewHuntersChunkComponent": {"hunterTemplate": "@test/hunter", "spawnChance": 0.5, "healthCount": 9},
        "NewDynamicChunkComponent": {"size": 33, "sizeOfGrid": 3, "speed": 1, "rotationSpeed": 1})");
    EXPECT_TRUE(made.GetGenerationInfo()->isWithHunter);
    EXPECT_EQ(made.PlayerCreature()->Health(), 9);
    // The dynamic component asks for 33 but is not among the components switched on above, so the
    // size stays at 10.
    EXPECT_EQ(made.GetGenerationInfo()->size, 10.f);
}

TEST_F(CreatureChunkTest, NeverPicksAChestCarrierWhileChestsAreOff) {
    AddContent("templates/test/carrier.json",
               R"({"extends": "test/food", "EnemyCreature": {"shouldSpawnChest": true}})");
    SetRemote("are_chests_enabled", 0);
    auto* extras = SpawnChunk(R"("SpawnNewCreaturesComponent": {"creaturesToSpawn": [
        {"enemyCreature": "@test/carrier", "weight": 50}, {"enemyCreature": "@test/food"}]})")
                       .GetChunkComponent<SpawnNewCreaturesComponent>();
    // The pick is drawn again and again, because a single draw of food would not show that the
    // carrier is out of the running.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(extras->GetCreatureToSpawn()->enemyCreature->ShouldSpawnChest());
}

TEST_F(CreatureChunkTest, RefusesSettingsThatWouldHangDivideByZeroOrLetNothingBeEaten) {
    for (const char* members : {
             R"("CreatureChunk": {"generationInfo": {"sizeOfGrid": 0}})",
             R"("CreatureChunk": {"generationInfo": {"size": 0}})",
             R"("CreatureChunk": {"generationInfo": {"specifyHunterSpawn": true}})",
             R"("TerrainGenerationComponent": {"terrainChunksInfo": {"chunkWidth": 0}})",
             R"("let": {"tiles": ["test/tile", "test/food"]})",
             R"("AudioStageRewriteChunkComponent": {"rewriteAudioUnits": {
                 "PlayerDeath": ["music/bonus_level", {"maxVolume": 1}, "Sound"]}})",
             R"("ChunkCollisionComponent": {"damageType": "None"})",
             R"("ChunkCollisionComponent": null)",
         }) {
        Faults faults("chunk");
        for (const auto& component : SpawnChunk(members).Owner().Components()) component->Validate(faults);
        // Exactly one error is expected for each setting, so a component that complains about a
        // healthy field fails the test just as a missed fault does.
        EXPECT_EQ(TakeErrors().size(), 1u) << members;
    }
}

TEST_F(CreatureChunkTest, RefusesPlacesThatWouldNeverWorkInPlay) {
    AddContent("templates/test/plain.json",
               R"({"extends": "test/food", "EnemyCreature": {"deathEffectTemplate": null}})");
    AddTile("site", "",
            R"("Campfire": {"extends": "world/controllers/campfire", "let": {"icon": null, "camera": null}})");
    // Lays the campfire tile as the pregenerated ground. The doubled braces are fmt escapes for
    // single ones, and the flag is printed as true or false, which is valid JSON.
    const auto prePlaced = [](bool isAbsolute) {
        return fmt::format(
            R"("TerrainGenerationComponent": {{"terrainChunksInfo": {{"isNeedPregeneratedGroundChunk": true,
            "pregeneratedGroundChunkPath": "test/site", "isPositionAbsolute": {}}}}})",
            isAbsolute);
    };
    // Each entry pairs the members with the number of faults they should raise. The entries with 0
    // mark the edge of a rule: the same campfire ground passes once its position is absolute, and
    // 8 special creatures pass where 9 do not.
    const std::pair<std::string, size_t> chunks[] = {
        {R"("let": {"tiles": ["test/tile", "test/site"]})", 1},
        {prePlaced(false), 1},
        {prePlaced(true), 0},
        {R"("let": {"food": "@test/plain"})", 1},
        {R"("MissionComponent": {}, "CreatureChunk": {"generationInfo": {"yViewDistance": [0, 1]}})", 1},
        {R"("MissionComponent": {"isOverridingMaxSpecialCreatures": true, "maxSpecialCreatures": 9})", 1},
        {R"("MissionComponent": {"isOverridingMaxSpecialCreatures": true, "maxSpecialCreatures": 8})", 0},
    };
    for (const auto& [members, faultCount] : chunks) {
        Faults faults("chunk");
        for (const auto& component : SpawnChunk(members).Owner().Components()) component->Validate(faults);
        EXPECT_EQ(TakeErrors().size(), faultCount) << members;
    }

    // The second value names the child whose component carries the bad setting, and nullptr means
    // that the prop's root carries it.
    const std::pair<std::string, const char*> props[] = {
        {R"("extends": "world/props/circling", "children": {"Rider": {"CircularMovement": {"center": null}}})",
         "Rider"},
        {R"("extends": "world/props/circling", "children": {"Rider": {"CircularMovement": {"isCachedPosition": false}}})",
         "Rider"},
        {R"("extends": "world/props/shuttling", "MovingObstacle": {"isLoop": false})", nullptr},
        {R"("extends": "world/controllers/chopping_tree", "ChoppingTreeController": {"amountOfPart": 0})", nullptr},
    };
    for (const auto& [members, holder] : props) {
        const std::string name = fmt::format("test/prop_{}", &members - &props[0].first);
        AddContent("templates/" + name + ".json", "{" + members + "}");
        SceneObject& prop = *Resources::LoadTemplate(name);
        Faults faults("prop");
        // Validates the loaded template without spawning it, and looks at the components of the
        // one object that holds the setting.
        for (const auto& component : (holder ? *prop.Find(holder) : prop).Components()) component->Validate(faults);
        EXPECT_EQ(TakeErrors().size(), 1u) << members;
    }
}

TEST_F(CreatureChunkTest, LaysARowAndCombinesItsGrounds) {
    AddContent("templates/test/strip.json", R"({"BaseChunk": {"groundMeshFilter": "Ground"},
        "children": {"Ground": {"scale": 4, "ModelRenderer": {"model": {"shape": "Plane"}}}}})");
    auto& generator = Spawn<LevelByChunkGenerator>(R"({"LevelByChunkGenerator": {"isNeedCombineMesh": true}})");
    const Handle<BaseChunk> strip = Resources::Load<BaseChunk>("test/strip");
    // The first chunk has no previous one and stays at the given point. Later ones move on by
    // twice their own extent along z, which for a strip 4 long is 2 * 2 = 4, so the strips touch
    // without overlapping.
    const auto behindTheLast = [](Vector3 last, BaseChunk& next, BaseChunk* previous) {
        return previous ? last + FORWARD * 2.f * next.MaxBoundsOffset().z : last;
    };
    const std::vector<BaseChunk*> row =
        generator.GenerateChunks<BaseChunk>({strip, strip, strip}, behindTheLast, true, true);

    // The active list is not in row order: the second chunk of the row stands before the first.
    EXPECT_THAT(generator.ActiveChunks(), testing::ElementsAre(row[1], row[0], row[2]));
    // The strips are centred at z 0, 4 and 8, and each reaches 2 to every side, so the far right
    // corner is at x 2 and z 8 + 2 = 10.
    EXPECT_THAT(generator.GroundRightUpPosition(), IsAt(2, 0, 10));
    Step();
    const std::vector<ModelRenderer*> grounds = Scenes::FindAll<ModelRenderer>();
    ASSERT_EQ(grounds.size(), 1u);
    // One renderer is left for the row, and its mesh keeps a submesh for each of the three
    // grounds. Their joint length is 3 * 4 = 12.
    EXPECT_EQ(grounds[0]->SharedMesh()->SubMeshCount(), 3);
    EXPECT_NEAR(grounds[0]->SharedMesh()->LocalBounds().Size().z, 12.f, 0.01f);
}

}  // namespace game
