/*
 * Checks what the game does between its launch and a playable board: which scene comes first,
 * whether an interrupted cutscene is resumed, and how saved units, collected chests and content
 * are brought into a valid state. The tests write the configuration and the save before the board
 * opens, mostly in the callback given to OpenBoard, Launch or Reopen, and then compare the board,
 * the coins and the saved list. Several run the same save under two settings to show that the
 * result holds for both or differs only where it should.
 */
#include "core/cutscenes/cutscene_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board_test.h"
#include "meta/merge/stones/merge_stone_locker.h"
#include "meta/merge/windows/merge_progress_bar.h"

namespace game {

using BoardStartUp = BoardTest;

TEST_F(BoardStartUp, SendsANewPlayerToWhatIsDue) {
    struct Case {
        int intro, dna, evolution;
        std::string_view scene;
    };
    // Each case switches off one more detour, which gives their order: intro, DNA, the sample
    // scene, then the board. The last case leaves evolution disabled, which is why Play cannot be
    // tapped afterwards.
    for (const Case& due : {Case{1, 1, 1, INTRO_SCENE_NAME}, Case{0, 1, 1, DNA_SCENE_NAME},
                            Case{0, 0, 1, SAMPLE_SCENE_NAME}, Case{0, 0, 0, MERGE_SCENE_NAME}}) {
        Configure("should_show_intro", due.intro);
        Configure("should_show_dna_scene", due.dna);
        Configure("is_evolution_enabled", due.evolution);
        Launch(MERGE_SCENE_NAME);
        Step(5);
        EXPECT_EQ(Scenes::Active().Name(), due.scene);
        EXPECT_EQ(Coins(), 100.f) << "the first unit's price is granted once";
    }
    ASSERT_TRUE(Await(WindowType::MergeWindow));
    EXPECT_FALSE(CanTap("Play"));
}

TEST_F(BoardStartUp, ResumesACutsceneWithoutTouchingTheStoredBoard) {
    OpenBoard({1, 0}, {{1, 0}, {0, 1}});
    Launch(MERGE_SCENE_NAME, [] { CutsceneController::SetIsShowingCutsceneOnStart(true); });
    EXPECT_TRUE(AwaitScene("FishCutscene"));
    ASSERT_TRUE(Await(WindowType::MergeWindow, 30.f));
    // The units are the stored ones; the expected list just names the lower rank first.
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 1}, {1, 0}}));
}

TEST_F(BoardStartUp, GoesOnWhenTheCutsceneToResumeDoesNotExist) {
    Configure("evolution_branches_sequence", R"({"branches": [{"states": [17, 20, 40]}]})");
    OpenBoard({0, 0}, {{1, 0}}, [] {
        // The flag asks for a cutscene, but the Alien state has none to load, so the board must
        // open by itself with its unit.
        ProgressManager::SetEvolutionStateInBranch(EvolutionState::Alien);
        CutsceneController::SetIsShowingCutsceneOnStart(true);
    });
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}}));
}

TEST_F(BoardStartUp, PaysForUnitsThatCannotStay) {
    for (const int areStonesLocked : {1, 0}) {
        Configure("are_stones_locked", areStonesLocked);
        // Six units meet four slots. The two lowest, {0, 0} and one {0, 1}, are turned into 300
        // coins, while the chest keeps its place.
        OpenBoard({0, 2}, {{0, 1}, {0, 2}, {0, 0}, {0, 2}, {CHESTS, 0}, {0, 1}});
        EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 1}, {0, 2}, {0, 2}, {CHESTS, 0}}));
        EXPECT_EQ(Coins(), 300.f);
        EXPECT_EQ(ProgressManager::SavedUnitsList().size(), 4u) << "saved at once, or a kill would pay again";
    }
    Configure("are_chests_enabled", 0);
    // With chests disabled the stored chest is paid out by its age: 1000 coins after 500 seconds.
    Reopen([] { Clock::Shift(TimeSpan::FromSeconds(500)); });
    EXPECT_EQ(RanksOnBoard().size(), 3u);
    EXPECT_NEAR(Coins(), 300.f + 1000.f, 10.f);

    // Five units are one too many, and the disabled chest has to go as well. If the chest went
    // first, the other four would fit and {0, 0} would stay; instead {0, 0} is sold for 100 and
    // the new chest adds next to nothing.
    OpenBoard({0, 2}, {{0, 0}, {0, 1}, {0, 2}, {0, 2}, {CHESTS, 0}});
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 1}, {0, 2}, {0, 2}})) << "the surplus goes before the chests";
    EXPECT_NEAR(Coins(), 100.f, 5.f);
}

TEST_F(BoardStartUp, MendsADamagedSave) {
    Configure("evolution_reward", "{not json");
    OpenBoard({1, 99}, {}, [] {
        const SavedDateTime unreadable{.iso = "yesterday"};
        // Ranks outside the road are pulled to its nearest end: {-4, 7} becomes {0, 2}, {1, -1}
        // becomes {1, 0}, and state 99 becomes the chests. Two entries also share the slot number
        // 2, and an unreadable date counts as long ago.
        ProgressManager::SetSavedUnitsList({{-4, 7, 2, unreadable}, {1, -1, 2, unreadable}, {99, 0, 4, unreadable}});
    });
    TakeErrors();
    EXPECT_EQ(Board().MainUnit()->Rank(), (UnitRank{1, 2}));
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 2}, {1, 0}, {CHESTS, 0}}));
    EXPECT_EQ(UnitOn(1)->SpawnTime(), LongAgo());
    EXPECT_EQ(Board().GetCurrentPrice(), 0.f);
}

TEST_F(BoardStartUp, PartsTwoUnitsOnOneSlotWithOrWithoutStones) {
    for (const int areLocked : {1, 0}) {
        Configure("are_stones_locked", areLocked);
        // Both units are saved with the slot number 3, and they must come back on two separate
        // slots, 0 and 1.
        OpenBoard({1, 1}, {}, [] { ProgressManager::SetSavedUnitsList({{1, 0, 3, {}}, {1, 1, 3, {}}}); });
        ASSERT_TRUE(UnitOn(0) && UnitOn(1)) << areLocked;
        EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}, {1, 1}}));
    }
}

TEST_F(BoardStartUp, FliesInTheChestsThatFitAndKeepsOrDropsTheRest) {
    for (const int areStored : {1, 0}) {
        Configure("are_chests_stored", areStored);
        OpenBoard({0, 0}, {{0, 0}, {0, 0}}, [] {
            ProgressManager::SetCollectedChests({RewardType::Chest2, RewardType::Chest1, RewardType::Chest2});
        });
        EXPECT_EQ(ProgressManager::SavedUnitsList().size(), 4u);
        // Two slots are free for three chests, so one Chest2 is left over. The setting serves as
        // the length of the expected list: one chest when stored, none when dropped.
        EXPECT_EQ(ProgressManager::CollectedChests(), std::vector(areStored, RewardType::Chest2));
        // The chests are already saved as units at this point, but they stay inactive on their
        // slots until they have flown in.
        EXPECT_FALSE(UnitOn(2)->Owner().IsActiveSelf());
        StepSeconds(4.f);
        EXPECT_TRUE(UnitOn(2)->Owner().IsActiveSelf() && UnitOn(3)->Owner().IsActiveSelf());
    }
}

// Each case takes one piece out of the shipped board or its progress bar; the board goes on without that piece.
TEST_F(BoardStartUp, LeavesOutTheLookThatItsContentLacks) {
    const std::string board = "board/board", bar = "board/window/progress_bar";
    std::map<std::string, Json> shipped{{board, {}}, {bar, {}}};
    for (auto& [path, json] : shipped) ASSERT_TRUE(Resources::Find("templates", path)->ReadJson(json));
    ASSERT_EQ(shipped[board]["MergeManager"]["sceneSettings"][1][0], 1) << "the second entry is the second state's";

    struct Case {
        UnitRank main;
        // A reference to one of the two path strings above, which must outlive the cases.
        const std::string& file;
        const char* patch;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {{1, 0}, board, R"({"op": "remove", "path": "/MergeManager/sceneSettings/1"})", {"background", "stones"}},
        {{1, 0},
         board,
         R"({"op": "replace", "path": "/MergeManager/sceneSettings/1", "value": [1, null, null]})",
         {"background", "stones"}},
        {{1, 0}, bar, R"({"op": "remove", "path": "/MergeProgressBar/evolutionIcons/Fish"})", {"this portrait"}},
        {{ALIEN, 0}, bar, R"({"op": "remove", "path": "/MergeProgressBar/evolutionIcons/None"})", {"next portrait"}},
    };
    for (const Case& lack : cases) {
        for (const auto& [path, json] : shipped) {
            // Both files are written anew for each case, so the patch of the case before does not
            // linger.
            const Json changed = path == lack.file ? json.patch(Json::array({Json::parse(lack.patch)})) : json;
            AddContent("templates/" + path + ".json", changed.dump());
        }
        OpenBoard(lack.main, {lack.main, lack.main}, [] { ProgressManager::SetCoinsCount(1000.f); });

        const Texture* backdrop = Board().Owner().Find("Scenery/Background")->GetComponent<SpriteRenderer>()->sprite;
        ASSERT_TRUE(backdrop) << "the authored one stays without " << lack.patch;
        // The path comes from the shipped settings, not the patched ones, so it is known even when
        // the entry has been removed. The state index serves as the position in the list.
        const std::string ownBackdrop = shipped[board]["MergeManager"]["sceneSettings"][lack.main.stateIndex][1];
        const SceneObject& portraits = Scenes::FindFirst<MergeProgressBar>()->Owner();
        const std::map<std::string, bool> shown{
            {"background", backdrop->Path() == ownBackdrop},
            {"stones", Scenes::FindFirst<MergeStoneLocker>() && CanTap("Unlock")},
            {"this portrait", portraits.Find("Current/Picture")->GetComponent<UiImage>()->IsEnabled()},
            {"next portrait", portraits.Find("Next/Picture")->GetComponent<UiImage>()->IsEnabled()},
        };
        for (const auto& [part, isShown] : shown) {
            // This works both ways: the listed parts must be missing and the others must still be
            // there. A name in the hidden list has to match a key of the map above, or it has no
            // effect.
            EXPECT_EQ(isShown, std::ranges::find(lack.hidden, part) == lack.hidden.end())
                << part << " without " << lack.patch;
        }
        Drag(0, 1);
        Tap("Buy");
        // The merge turns two units into one and the purchase brings the count back to two.
        EXPECT_EQ(RanksOnBoard().size(), 2u) << "merged and bought without " << lack.patch;
    }
}

}  // namespace game
