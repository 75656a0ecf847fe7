/*
 * Exercises the road map, a run of evolution states that repeats pass after pass, through both its
 * manager and its window. Some cases ask the manager directly for places and rewards; others tap
 * and swipe, then read back the cards, the labels and the stored DNA count. A completed state
 * travels a fixed path: it is stored, the manager is told, the window walks on to the next card
 * and the reward is paid. Several cases cut that path short at different points to check that the
 * reward stays due until paid and that a later start does not pay it again.
 */
#include "engine/ui/ui.h"
#include "game_support/meta_test.h"
#include "meta/evolution/road_map/rare_state_preview.h"
#include "meta/evolution/road_map/road_map_manager.h"
#include "meta/evolution/road_map/road_map_scroll.h"
#include "meta/evolution/road_map/road_map_state_preview.h"
#include "meta/evolution/road_map/road_map_window.h"

namespace game {

class RoadMap : public MetaTest {
protected:
    using Place = EvolutionStateInRoadMap;

    // Opening a state pays 10, plus 1 for each full 4 states before it, counted across passes in
    // whole numbers. Turtle in the second pass has 2 + 22 states before it and so pays 10 + 24 / 4
    // = 16.
    RoadMap() {
        Configure(
            "road_map_remote_info",
            R"({"dnkCountForOpenState": 10, "statesCountForUpDnkForOpenState": 4, "dnkCountForCompleteLevel": 3})");
    }

    static RoadMapManager& Road() { return RoadMapManager::Instance(); }
    static const auto& Cards() { return Scenes::FindFirst<RoadMapScroll>()->Cards(); }
    // Needs the window to be open and a current card among the loaded ones, because the search
    // result is dereferenced unchecked.
    static RoadMapStatePreview& CurrentCard() {
        return **std::ranges::find_if(Cards(), [](const auto& card) { return card->IsCurrent(); });
    }
    // Hiding has to come before showing, or the road map would be closed along with the other
    // windows. The flag in the info asks for the walk to the next state.
    void CompleteAndOpen(EvolutionState state) {
        ProgressManager::SetEvolutionStateInBranch(state);
        Road().EvolutionStateCompleted();
        const auto info = std::make_shared<RoadMapWindowInfo>();
        info->isNeedShowOpenNextStateAnimation = true;
        WindowManager::Instance().HideAllActiveWindows();
        WindowManager::Instance().ShowWindow(WindowType::RoadmapWindow, info);
    }
};

TEST_F(RoadMap, RepeatsTheFirstBranchWithGrowingRewards) {
    OpenLevel();
    EXPECT_EQ(Road().GetNextStateInfo({Chest, 2}), (Place{Bacteria, 3}));
    EXPECT_EQ(Road().GetPreviousStateInfo({Bacteria, 3}), (Place{Chest, 2}));
    // Nothing comes before the first state of the first pass, so the answer is a default Place.
    EXPECT_EQ(Road().GetPreviousStateInfo({Bacteria, 0}), Place());
    EXPECT_EQ(Road().GetDnkCountAfterOpenState({Turtle, 0}), 10);
    EXPECT_EQ(Road().GetDnkCountAfterOpenState({Turtle, 1}), 10 + (2 + 22) / 4);
    EXPECT_EQ(Road().GetDnkCountAfterOpenState({None, 0}), 10);
    EXPECT_EQ(Road().GetCurrentWinDnkCount(Alien), 3) << "a step of 0 adds nothing";

    // The pass is compared before the state: Alien of pass 0 is complete although it comes after
    // Frog, while Fish of pass 2 is not although it comes before. The current state itself does
    // not count as complete.
    Road().SetCurrentReplyCount(1);
    EXPECT_TRUE(Road().IsCompletedState({Alien, 0}, Frog));
    EXPECT_TRUE(Road().IsCompletedState({Fish, 1}, Frog));
    EXPECT_FALSE(Road().IsCompletedState({Frog, 1}, Frog));
    EXPECT_FALSE(Road().IsCompletedState({Fish, 2}, Frog));
}

TEST_F(RoadMap, ACompletionThatWasNeverShownIsPaidOnceAtTheNextStart) {
    OpenLevel();
    ProgressManager::SetEvolutionStateInBranch(Chest);
    Road().EvolutionStateCompleted();
    // The first start settles the completion left over from the Chest; the second must leave both
    // the pass and the DNA as they were. A reward of 11 is one step above the base of 10, as for a
    // state early in the first pass; the 22 states of a finished pass would have added at least 5.
    for (int launch = 0; launch < 2; ++launch) {
        ProgressManager::SetEvolutionStateInBranch(Lizard);
        OpenLevel();
        EXPECT_EQ(Road().CurrentReplyCount(), 1);
        EXPECT_EQ(ProgressManager::DnkCount(), 11) << "at the rate of the pass that was completed";
    }
}

TEST_F(RoadMap, ClosingBeforeTheWalkLeavesTheRewardDueAndTheInputFree) {
    OpenLevel();
    CompleteAndOpen(Fish);
    // The window is hidden without a single step in between, so the walk has had no time to reach
    // its payment.
    WindowManager::Instance().Hide(WindowType::RoadmapWindow);
    Settle();
    EXPECT_EQ(ProgressManager::DnkCount(), 0);
    EXPECT_TRUE(Road().IsNeedCompleteEvolutionState());
}

TEST_F(RoadMap, TheCompletionWalksOnPaysOnceAndEndsAtTheStoredCount) {
    OpenLevel();
    CompleteAndOpen(Chest);
    Settle();
    EXPECT_EQ(CurrentCard().position, (Place{Bacteria, 1}));
    EXPECT_FALSE(CurrentCard().IsLocked());
    EXPECT_NEAR(CurrentCard().GetRect().ScreenCenter().x, Screen::Size().x / 2, 1.f);
    // The bar already shows the full reward for entering the second pass: 10 + 22 / 4 = 15 in
    // whole numbers.
    EXPECT_THAT(Texts("Bars/"), testing::ElementsAre("15"));

    Tap("Continue");
    EXPECT_EQ(Road().CurrentReplyCount(), 1);
    ProgressManager::SetEvolutionStateInBranch(Bacteria);
    OpenLevel();
    EXPECT_EQ(ProgressManager::DnkCount(), 15);
    EXPECT_EQ(Road().CurrentReplyCount(), 1);
}

TEST_F(RoadMap, DraggingReusesAFewCardsAndStopsAtTheStart) {
    OpenLevel();
    Open(WindowType::RoadmapWindow);
    const float y = CurrentCard().GetRect().ScreenCenter().y;
    for (int swipe = 0; swipe < 10; ++swipe) Swipe({480, y}, -420);
    EXPECT_EQ(Cards().back()->position.replyCount, 1);
    // Inactive cards are counted too, so cards that were hidden instead of reused would also break
    // the limit.
    EXPECT_LE(Scenes::FindAll<RoadMapStatePreview>(Include::Inactive).size(), 9u);

    // Two more swipes than on the way out push against the start, so the scroll has to stop there
    // by itself.
    for (int swipe = 0; swipe < 12; ++swipe) Swipe({60, y}, 420);
    Settle();
    Place expected{Bacteria, 0};
    for (const auto& card : Cards()) {
        EXPECT_EQ(card->position, expected);
        EXPECT_EQ(card->IsLocked(), expected.state != Bacteria);
        EXPECT_EQ(card->IsCurrent(), expected.state == Bacteria);
        expected = Road().GetNextStateInfo(expected);
    }
}

TEST_F(RoadMap, VideosEarnTheDnaThatUnlocksARareStatesButton) {
    Configure("ads_dnk_count_on_road_map_window", 21);
    OpenLevel();
    Open(WindowType::RoadmapWindow);
    // The button list is checked before each video, which shows that neither 0 nor 21 DNA is
    // enough for "Buy" to appear. The second video brings 42, and the purchase below takes 40 of
    // it.
    for (int video = 0; video < 2; ++video) {
        EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("AddDna", "Continue"));
        GiveTicket();
        Tap("AddDna");
    }
    EXPECT_THAT(Texts("Bars/"), testing::Contains("42"));
    const auto firstRarePicture = [] {
        return Scenes::FindFirst<RareStatePreview>()->Owner().Find("Stop/Picture")->GetComponent<UiImage>()->GetColor();
    };
    EXPECT_NE(firstRarePicture(), WHITE) << "a state for sale is shown locked";

    Tap("Buy");
    EXPECT_EQ(ProgressManager::DnkCount(), 2);
    EXPECT_EQ(firstRarePicture(), WHITE) << "the bought state keeps no locked tint";
    Tap("Close");
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("AddDna", "Continue", "Play"));
    EXPECT_THAT(Texts("Buy"), testing::ElementsAre("120"));
}

TEST_F(RoadMap, TheRareStatesStripKeepsItsShareOfAPhonesHeightAndRisesOnATablet) {
    // Relaunches the scene for each shape, with the resize done during preparation, and returns
    // the strip's offset as a fraction of the window's height. The fraction makes screens of
    // different heights comparable; a larger value means a higher strip.
    const auto share = [this](Vector2Int screen) {
        Launch("SampleScene", [screen] { Screen::Resize(screen.x, screen.y); });
        Open(WindowType::RoadmapWindow);
        const SceneObject& window = WindowManager::Instance().GetActiveWindow(WindowType::RoadmapWindow)->Owner();
        const float stripY = Handle(window.Find("Rare"))->GetComponent<UiRect>()->AnchoredPosition().y;
        return stripY / window.GetComponent<UiRect>()->Height();
    };
    const float onPhone = share({540, 960});
    EXPECT_LT(onPhone, 0.f);
    EXPECT_NEAR(share({450, 1000}), onPhone, 1e-3f);
    EXPECT_GT(share({768, 1024}), onPhone + 0.02f);
}

}  // namespace game
