/*
 * Checks when a chest key is offered, where it lies and what is saved once it is taken. Open
 * prepares each case: it configures a stage of three chunks, launches the scene, marks the chunk
 * as one with a key and sets the saved index and record. The tests then look for a ChestKey in the
 * scene and compare the saved text. Taking the key and saving it are separate steps, and the
 * record changes only with SaveKeyInfo.
 */
#include "world/keys/chest_key_spawner.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/custom_prefs.h"
#include "core/progress/progress_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/render/camera.h"
#include "game_support/level_test.h"
#include "game_support/matchers.h"
#include "interface/hud/game/key_bar.h"
#include "meta/evolution/states/game_meta_info.h"
#include "world/chunks/creature_chunk.h"
#include "world/keys/chest_key.h"
#include "world/road/custom_generator.h"

namespace game {

class ChestKeySpawnerTest : public LevelTest {
protected:
    // Every chunk of the first stage is listed as one with a key.
    void Open(int chunkIndex, const std::string& savedRecord = {}, int bonusLevelIndex = -1) {
        Configure("evolution_branches_sequence", R"({"branches": [{"states": [17]}]})");
        // The same chunk is listed three times, so only the index tells the places in the stage
        // apart, with 2 being the last.
        Configure("evolution_chunks_by_state", fmt::format(R"({{"states": [17], "jsonEvolutionChunksPaths": [{{
            "chunkPaths": ["states/bacteria/chunk_0", "states/bacteria/chunk_0", "states/bacteria/chunk_0"],
            "bonusLevelIndex": {}}}]}})",
                                                           bonusLevelIndex));
        Launch("SampleScene", [&] {
            const Json changes = Json::parse(R"({"chunksWithKey": [{"chunk": "@states/bacteria/chunk_0"}]})");
            ReadContext context;
            FieldsOf(*GameMetaInfo::Instance()).Read(Reader(changes, context));
            ProgressManager::SetChunkIndexInBranchesLogic(chunkIndex);
            // An empty record writes nothing, which leaves the case of a player without a saved
            // key.
            if (!savedRecord.empty()) CustomPrefs::SetString("KeyPickUped", savedRecord);
        });
    }
    static ChestKey* Key() { return Scenes::FindFirst<ChestKey>(); }
    static std::string Saved() { return CustomPrefs::GetString("KeyPickUped"); }
    // Compared with the saved text character by character, so the order of the fields and the lack
    // of spaces have to match what the spawner writes.
    static std::string Record(bool isTaken, bool isBonusDone, int state) {
        return fmt::format(R"({{"isKeyPickUped":{},"isFirstBonusLevelCompleted":{},"currentEvolutionState":{}}})",
                           isTaken, isBonusDone, state);
    }
};

TEST_F(ChestKeySpawnerTest, OffersOneKeyAState) {
    struct Case {
        const char* what;
        int chunkIndex;
        std::string record;
        int bonusLevelIndex;
        bool isShown;
    };
    // State 17 is the one being played, so a key taken in state 4 does not count against it. A
    // damaged record hides nothing either. With a bonus index of 2 or 0 the key waits until the
    // record says that the bonus level is done.
    for (const Case& c : {
             Case{"a damaged record", 0, "{\"isKeyPickUped\":tr", -1, true},
             Case{"taken in this state", 1, Record(true, false, 17), -1, false},
             Case{"taken in another state", 1, Record(true, false, 4), -1, true},
             Case{"the last chunk", 2, Record(false, false, 17), -1, false},
             Case{"before the bonus level", 0, Record(false, false, 17), 2, false},
             Case{"after the bonus level", 1, Record(false, true, 17), 0, true},
         }) {
        Open(c.chunkIndex, c.record, c.bonusLevelIndex);
        EXPECT_EQ(Key() != nullptr, c.isShown) << c.what;
    }
}

TEST_F(ChestKeySpawnerTest, TheKeyStaysAheadOfThePlayerUntilItIsTakenAndFliesToTheBar) {
    Open(0);
    StartLevel();
    const Handle<ChestKey> key = Key();
    for (const Vector3& place : {Vector3(200, 0, 0), Vector3(0, 0, -200)}) {
        PlayerObject().SetPosition(place);
        CurrentLevel().playerCreature->InitializePositionAndForwardRotation();
        StepSeconds(14.f);
        const Vector3 away = key->Owner().Position() - PlayerObject().Position();
        // After each jump of 200 units the key has to be ahead again: between 9 and 14.1 units
        // away and less than 26 degrees off the player's forward direction.
        EXPECT_THAT(Length(away), testing::AllOf(testing::Gt(9.f), testing::Lt(14.1f)));
        EXPECT_LT(Angle(away, PlayerObject().Forward()), 26.f);
    }

    Vector3 landedAt;
    // The position is noted when the event is raised, because the key is gone by the time the wait
    // below ends.
    ChestKeySpawner::OnFlightToBar.Add(this,
                                       [&] { landedAt = Camera::Main()->WorldToScreenPoint(key->Owner().Position()); });
    // The player was last put at z -200, so adding 200 to the key's z gives the direction from the
    // player to the key.
    HoldStick(Normalized(Vector2(key->Owner().Position().x, key->Owner().Position().z + 200.f)));
    ASSERT_TRUE(StepUntil([] { return !Key(); }));
    EXPECT_LT(Distance(Vector2(landedAt), Vector2(KeyBar::KeyPosition())), 2.f);
    // Reaching the bar does not mark the key as taken. The record says so only after SaveKeyInfo.
    EXPECT_EQ(Saved(), Record(false, false, 17));
    ChestKeySpawner::Instance().SaveKeyInfo();
    EXPECT_EQ(Saved(), Record(true, false, 17));
}

TEST_F(ChestKeySpawnerTest, TheKeyLiesOnATilesPointWhenEveryTileHasOne) {
    // Must be in place before Open, so that the level's tiles are built with the points.
    AddContent("templates/states/bacteria/tile.json", R"({"extends": "world/tile",
        "GroundChunk": {"chestSpawnPointsContainer": "Points"},
        "children": {"Surface": {"children": {"Points": {"children": {
            "N": {"position": [0, 0, 12]}, "E": {"position": [12, 0, 0]},
            "S": {"position": [0, 0, -12]}, "W": {"position": [-12, 0, 0]}}}}}}})");
    Open(0);
    StepSeconds(1.f);
    // Four points lie 12 units from the tile's middle, one on each side. The key takes the
    // northern one, straight along z.
    EXPECT_THAT(Key()->Owner().Position(), IsAt(0, 1.1f, 12));
}

TEST_F(ChestKeySpawnerTest, APickUpOrTheLevelsEndStopsTheKeyFromAppearing) {
    Open(0);
    const Handle<ChestKey> key = Key();
    ChestKeySpawner::Instance().PickUpKey();
    const Vector3 scale = key->Owner().LocalScale();
    StepSeconds(0.15f);
    // The key would still be growing at this moment. An unchanged scale shows that the pick-up
    // stopped it.
    EXPECT_EQ(key->Owner().LocalScale(), scale);

    Open(0);
    LevelManager::OnLevelEnded.Raise({});
    StepSeconds(1.f);
    // Here the level ends before the key has appeared, and no key is left a second later.
    EXPECT_FALSE(Key());
}

}  // namespace game
