/*
 * Plays the merge board through its own interface and checks what the player is left with: ranks
 * on slots, coins, open windows and calls to the native side. A test sets its configuration or
 * content first, opens a board from a best rank and a list of units, then drags by slot number or
 * taps buttons by name. Reopening the board within a test shows what was saved. A few tests
 * measure the camera, positions on the screen or the captured picture instead.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/board_test.h"
#include "meta/merge/stones/stone_offer.h"
#include "meta/merge/units/floating_text.h"

namespace game {

using Merging = BoardTest;

TEST_F(Merging, MovesRefusesAndMergesByWhatStandsOnTheSlot) {
    OpenBoard({1, 1}, {{1, 0}, {1, 0}, {1, 1}});

    // Ranks {1, 0} and {1, 1} differ, so slot 2 refuses the unit, which must end up back at the
    // position of its own slot.
    Drag(0, 2);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}, {1, 0}, {1, 1}}));
    EXPECT_LT(Distance(UnitOn(0)->Owner().Position(), Board().TransformsToSpawn()[0]->Position()), 0.01f);

    // Slot 5 is empty, so the first {1, 0} just moves there, and the second then merges with it
    // into {1, 1}. That only equals the best unit, so the index stays at 1.
    Drag(0, 5);
    EXPECT_EQ(UnitOn(0), nullptr);
    Drag(1, 5);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 1}, {1, 1}}));
    EXPECT_EQ(ProgressManager::MainUnitIndex(), 1);

    Reopen();
    ASSERT_NE(UnitOn(5), nullptr);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 1}, {1, 1}}));
}

TEST_F(Merging, AUnitWithoutABoardEntryIsNeitherTakenNorDropped) {
    OpenBoard({1, 0}, {{1, 0}});
    UnitInfo& stand = *Board().MainUnit();
    Board().TakeUnit(stand);
    // The displayed best unit has the same rank as the unit on slot 0. If the board accepted it
    // there, the two would merge into {1, 1} and the ranks below would change.
    stand.Owner().SetPosition(Board().TransformsToSpawn()[0]->Position());
    Board().Place(stand);
    StepSeconds(0.5f);
    EXPECT_EQ(Board().MainUnit(), &stand);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}}));
}

TEST_F(Merging, ACoinNoticeCanCarryAPlainText) {
    OpenBoard({1, 0}, {{1, 0}});
    const Handle<IdleRewardNotification> notice =
        Instantiate(*Resources::Load<IdleRewardNotification>("board/notices/coins"), &UnitOn(0)->Owner());
    notice->PlayText("Hi");
    Step();
    EXPECT_TRUE(Shows("Hi"));
    EXPECT_FALSE(notice->Owner().Find("Coin")->IsActiveSelf());
    StepSeconds(1.5f);
    EXPECT_FALSE(notice) << "it is gone after its time";
}

TEST_F(Merging, ANewBestUnitMovesThePlayerOnAndIsShownOff) {
    Configure("should_show_new_unit_popup", 1);
    OpenBoard({1, 1}, {{1, 1}, {1, 1}}, [] { ProgressManager::SetGameRestartCount(1); });
    Drag(0, 1);

    EXPECT_EQ(Board().MainUnit()->Rank(), (UnitRank{1, 2}));
    EXPECT_EQ(ProgressManager::ChunkIndexInBranchesLogic(), 2);
    EXPECT_EQ(NativeCalls(R"(trackItem("Fish_3_2",2,)").size(), 1u);
    ASSERT_TRUE(Await(WindowType::NewUnitWindow));
    Tap("Close");
    // One UnitInfo is the best unit on display and the other is the merged one on its slot.
    EXPECT_EQ(Scenes::FindAll<UnitInfo>().size(), 2u) << "the popup's copy is gone";
    EXPECT_TRUE(Shows("600")) << "the new unit's price";
}

TEST_F(Merging, TheShownOffUnitStandsLargerOnATablet) {
    Configure("should_show_new_unit_popup", 1);
    // Canvas units a world unit: the picture is as tall as the canvas's reference, and the camera sees 12.8 units of
    // it on a phone, fewer by the screen's shape against a 1440 x 1660 one on a tablet.
    for (const auto& [screen, scale] : {std::pair{Vector2Int(540, 960), 1920.f / 12.8f},
                                        std::pair{Vector2Int(768, 1024), 1920.f / (12.8f * 0.75f / 0.8674699f)}}) {
        OpenBoard({1, 1}, {{1, 1}, {1, 1}}, [&screen] { Screen::Resize(screen.x, screen.y); });
        Drag(0, 1);
        ASSERT_TRUE(Await(WindowType::NewUnitWindow));
        const Camera& camera = *Handle(Board().Owner().Find("UpperLayer/UnitCamera"))->GetComponent<Camera>();
        const SceneObject& window = WindowManager::Instance().GetActiveWindow(WindowType::NewUnitWindow)->Owner();
        const float pictureHeight = Handle(window.Find("Unit"))->GetComponent<UiRect>()->Height();
        // The orthographic size is half the height the camera sees, hence the doubling. The phone
        // expects 1920 / 12.8 = 150 canvas units a world unit; the tablet sees 12.8 * 0.75 / 0.867
        // = 11.07 world units and expects about 173.5, far outside the tolerance of 1.
        EXPECT_NEAR(pictureHeight / (2.f * camera.orthographicSize), scale, 1.f) << screen.x << "x" << screen.y;
    }
}

TEST_F(Merging, EvolvingComesBackToTheNewStatesBoardWithOrWithoutACutscene) {
    for (const bool hasCutscene : {true, false}) {
        Configure("is_need_show_cutscene_between_completed_states", hasCutscene ? 1 : 0);
        Configure("is_need_show_cutscene_if_close_too_early", hasCutscene ? 1 : 0);
        OpenBoard({0, 2}, {{0, 2}, {0, 2}, {0, 0}});
        // The handle has to be taken before the merge, because Board() later gives the new state's
        // board. Merging two {0, 2}, the last rank of state 0, gives {1, 0} and so starts the
        // evolution.
        const Handle<MergeManager> oldBoard = Board();
        Drag(0, 1);

        EXPECT_EQ(AwaitScene("FishCutscene", 3.f), hasCutscene);
        EXPECT_FALSE(oldBoard);
        ASSERT_TRUE(Await(WindowType::MergeWindow, 30.f));
        EXPECT_EQ(ProgressManager::EvolutionStateInBranch(), EvolutionState::Fish);
        EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 0}, {1, 0}}));
        EXPECT_FALSE(Board().IsTutorial());
    }
}

TEST_F(Merging, RefusesAMergeWhoseResultDoesNotExist) {
    // This replaces the template of {1, 1}, the rank that two {1, 0} would merge into, before the
    // board is opened.
    AddContent("templates/states/fish/chunk_1.json", R"({"CreatureChunk": {"stage": "Fish"}})");
    OpenBoard({1, 0}, {{1, 0}, {1, 0}});
    Drag(0, 1);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}, {1, 0}}));
}

TEST_F(Merging, TheLastPairOpensTheMuseumOnceForEachTimeThrough) {
    const UnitRank last{ALIEN, 2};
    OpenBoard(last, {last, last, last, last});
    Drag(0, 1);
    EXPECT_TRUE(Await(WindowType::NewMuseumUnitWindow));
    EXPECT_EQ(ProgressManager::MuseumUnitsCount(), 0);

    Reopen();
    ASSERT_TRUE(IsOpen(WindowType::RestartWindow));
    Tap("Close");
    // The first pair left the board for the museum, so only slots 2 and 3 are filled. A second
    // pair is refused and both units stay.
    Drag(2, 3);
    EXPECT_EQ(RanksOnBoard(), (Ranks{last, last}));
    EXPECT_TRUE(Shows("Fully evolved!"));
    Tap("Museum/Button");
    EXPECT_TRUE(Await(WindowType::MuseumScreen));
}

TEST_F(Merging, SellsOnTheTrashSpotExceptAtTheVeryFirstUnit) {
    OpenBoard({0, 0}, {{0, 0}});
    DragToTrash(0);
    EXPECT_EQ(RanksOnBoard().size(), 1u);

    OpenBoard({1, 0}, {{0, 1}, {CHESTS, 0}});
    DragToTrash(0);
    EXPECT_EQ(Coins(), 100.f);
    Drive("clock 250");
    DragToTrash(1);
    // The chest pays by its age: a quarter of 2000 after 250 seconds. The tolerance covers the
    // time that passes while the test drags.
    EXPECT_NEAR(Coins(), 100.f + 2000.f / 4.f, 10.f);
    EXPECT_TRUE(ProgressManager::SavedUnitsList().empty());
}

TEST_F(Merging, TheUnitOnSaleFollowsTheSpawnTableInItsOwnOrder) {
    struct Case {
        const char* keys;
        UnitRank main;
        float price;
    };
    const Case cases[] = {
        {"[0, 1]", {0, 0}, 100.f},                             // stops at the first unit
        {"[0, 1]", {0, 2}, 200.f}, {"[0, 1]", {1, 0}, 300.f},  // the second entry starts at chunk 1
        {"[0, 1]", {1, 1}, 200.f}, {"[2, 0]", {1, 1}, 500.f},  // the walk ends at the first key
    };
    // Counting ranks from {0, 0} as 0, with three to a state, the unit on sale is the best one
    // less the spawn difference, and its price is 100 for each step, starting at 100. For {1, 1},
    // number 4, the second entry takes off 3, which leaves number 1 at 200. For {1, 0}, number 3,
    // the first entry still holds and takes off 1, which gives 300. With the keys [2, 0] the walk
    // stops before any entry applies, so {1, 1} itself is sold at 500.
    for (const auto& [keys, main, price] : cases) {
        Configure("spawn_settings", fmt::format(R"({{"m_keys": {}, "m_values": [
            {{"unitIndex": 0, "spawnDifference": 1}}, {{"unitIndex": 1, "spawnDifference": 3}}]}})",
                                                keys));
        OpenBoard(main, {main});
        EXPECT_EQ(Board().GetCurrentPrice(), price) << keys << ' ' << testing::PrintToString(main);
    }
}

TEST_F(Merging, BuyingChargesOnlyForAUnitThatFindsASlot) {
    OpenBoard({0, 0}, {{0, 0}, {0, 0}, {0, 0}}, [] { ProgressManager::SetCoinsCount(250.f); });
    Tap("Buy");
    // The first purchase fills the fourth and last slot. The remaining 150 coins would pay for
    // another unit, so it is the lack of a slot that stops this one. The reported 250 is the
    // balance before the purchase.
    Tap("Buy");
    EXPECT_EQ(Coins(), 150.f);
    EXPECT_EQ(ProgressManager::SavedUnitsList().size(), 4u);
    EXPECT_EQ(NativeCalls(R"((100,250,"buy_unit_outcome")").size(), 1u);
}

TEST_F(Merging, TheBoardKeepsUnderItsButtonsWhenTheWindowIsResized) {
    OpenBoard({1, 0}, {{1, 0}});
    for (const int width : {412, 720, 540}) {
        Screen::Resize(width, 960);
        Step(2);
        const Vector3 stone = BoardView::ToScreen(Board().CheckUnlockStoneInfo()->unlockButtonPosition);
        EXPECT_LT(Distance(Scenes::FindFirst<StoneOffer>()->Owner().Find("Offer")->Position(), stone), 3.f) << width;
    }
}

TEST_F(Merging, StonesAreBoughtInOrderAndEachGivesASlot) {
    Configure("stone_prices", R"({"stonePrices": [10, 20, 30, 500, 40]})");
    OpenBoard({1, 0}, {{1, 0}}, [] { ProgressManager::SetCoinsCount(100.f); });
    // The count covers the locked stones of the row beyond the one on offer, so it falls from 2 to
    // 0 and starts again at 2 with the next row. The three stones cost 10 + 20 + 30, which leaves
    // 40 coins, too few for the fourth at 500.
    for (const size_t locks : {2, 1, 0}) {
        EXPECT_EQ(Board().CheckUnlockStoneInfo()->lockIconPositions.size(), locks);
        Tap("Unlock");
        StepSeconds(1.f);
    }
    EXPECT_EQ(Board().CheckUnlockStoneInfo()->lockIconPositions.size(), 2u) << "the second row";
    Drag(0, 8);
    EXPECT_NE(UnitOn(8), nullptr);

    Tap("Unlock");
    EXPECT_TRUE(IsOpen(WindowType::NoMoneyWindow));
    EXPECT_EQ(Coins(), 40.f);

    Reopen([] { ProgressManager::SetUnlockedStonesCount(5); });
    EXPECT_FALSE(CanTap("Unlock")) << "the sixth stone has no price";
}

// A unit in the row in front stands tall enough to reach over the foot of the one behind, where its stars are.
TEST_F(Merging, NothingInFrontOfAUnitHidesItsStars) {
    OpenBoard({1, 1}, {{1, 1}});
    const SceneObject& stars = *UnitOn(0)->Owner().Find("Stars");
    const auto starsOnScreen = [&] {
        Step(2);
        const Image screen = Rendering::CaptureScreen();
        const Vector3 middle = Camera::Main()->WorldToScreenPoint(stars.Position());
        std::vector<std::array<int, 3>> pixels;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -32; dx <= 32; ++dx) {
                // Screen points have y going up while image rows go down, hence the flip. Both
                // captures walk the same 65 x 17 pixels in the same order, so equal indexes can be
                // compared.
                const std::uint8_t* pixel =
                    screen.At(RoundToInt(middle.x) + dx, screen.height - 1 - RoundToInt(middle.y) + dy);
                pixels.push_back({pixel[0], pixel[1], pixel[2]});
            }
        }
        return pixels;
    };
    const auto bare = starsOnScreen();
    const SceneObject& eye = Camera::Main()->Owner();
    SceneObject& cover = Spawn(
        R"({"scale": 4, "ModelRenderer": {"model": {"shape": "Quad"}, "material": {"unlit": 1, "color": "#2040ff"}}})");
    // The quad stands 1.5 units nearer to the camera on the line of sight and faces it, so by
    // depth alone it would hide the stars.
    cover.SetPosition(stars.Position() - eye.Forward() * 1.5f);
    cover.SetRotation(eye.Rotation());
    const auto covered = starsOnScreen();

    int starPixels = 0;
    int hidden = 0;
    for (size_t i = 0; i < bare.size(); ++i) {
        const auto [r, g, b] = bare[i];
        // Only yellow pixels count as stars. Under the blue cover such a pixel changes by hundreds
        // in sum, far above the limit of 30.
        if (r < 200 || g < 150 || b > 120) continue;
        ++starPixels;
        if (std::abs(covered[i][0] - r) + std::abs(covered[i][1] - g) + std::abs(covered[i][2] - b) > 30) ++hidden;
    }
    EXPECT_GT(starPixels, 100);
    EXPECT_LT(hidden, starPixels / 50) << "of " << starPixels << " pixels of the stars";
}

}  // namespace game
