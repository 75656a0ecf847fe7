#include "core/camera/camera_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game_support/meta_test.h"
#include "meta/museum/carousel/super_creature_group_placeholder.h"
#include "meta/museum/carousel/super_creature_room_scroll_group.h"
#include "meta/museum/mini_worlds/camera_cull_controller.h"
#include "meta/museum/room_super_creature.h"
#include "meta/museum/storage/super_creature_storage.h"
#include "meta/museum/super_creatures_room_controller.h"

namespace game {

class Museum : public MetaTest {
protected:
    void OpenBoard(int lastFinished) {
        ProgressManager::SetCanShowIntroScreen(false);
        ProgressManager::SetCanShowDnaScene(false);
        ProgressManager::SetCanShowMergeScreen(true);
        ProgressManager::SetTutorialSteps(100);
        ProgressManager::SetMuseumUnitsCount(lastFinished);
        Launch("MergeScene");
        ASSERT_TRUE(Await(WindowType::MergeWindow));
    }
    void Enter(bool withNewExhibit = false, std::optional<int> start = {}) {
        SuperCreaturesRoomController::Instance().ShowRoom(withNewExhibit, start);
        Settle();
    }
    static SuperCreatureRoomScrollGroup& Row() { return *Handle(Scenes::FindFirst<SuperCreatureRoomScrollGroup>()); }
    static float OffCenter() { return Row().SuperCreaturePlaceholder()->Owner().Position().x - Row().Center().x; }
    static std::vector<bool> ShownCreatures() {
        std::vector<bool> shown;
        for (const auto& card : Row().SuperCreaturesPlaceholders()) shown.push_back(card->SuperCreature() != nullptr);
        return shown;
    }
};

TEST_F(Museum, ShowsTheFinishedExhibitsAndAlwaysTheLast) {
    const struct {
        int lastFinished;
        std::optional<int> start;
        int middle;
        std::vector<bool> shown;
    } cases[] = {
        {-1, {}, 0, {false, false, false, false, true}},
        {1, 3, 3, {true, true, false, false, true}},
        {7, 7, 4, {true, true, true, true, true}},
    };
    for (const auto& expected : cases) {
        OpenBoard(expected.lastFinished);
        Enter(expected.lastFinished == 7, expected.start);
        EXPECT_TRUE(IsOpen(WindowType::MuseumScreen));
        EXPECT_EQ(ShownCreatures(), expected.shown);
        EXPECT_EQ(std::ssize(Row().SuperCreatures()), std::ranges::count(expected.shown, true));
        EXPECT_EQ(Row().CurrentSuperCreatureIndex(), expected.middle);
        EXPECT_NEAR(OffCenter(), 0.f, 0.001f);
    }
}

TEST_F(Museum, ANewExhibitIsPresentedAndCountedBeforeTheScreenOpens) {
    OpenBoard(0);
    const int units = ProgressManager::MainUnitIndex();
    Enter(true, 0);
    Settle();
    EXPECT_EQ(ProgressManager::MainUnitIndex(), units + 1);
    EXPECT_EQ(NativeCalls("\"Dragon\"").size(), 1u);
    const size_t creatures = Scenes::FindAll<RoomSuperCreature>().size();
    Tap("Continue");
    EXPECT_EQ(Scenes::FindAll<RoomSuperCreature>().size(), creatures - 1);
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Back", "Right"));
}

TEST_F(Museum, ArrowsAndDragsSettleOnACardAndTheEndsResist) {
    OpenBoard(3);
    Enter();
    Row().TryScroll(1);
    Tap("Right");
    EXPECT_EQ(Row().CurrentSuperCreatureIndex(), 2) << "a press during a glide aims one further";

    for (int swipe = 0; swipe < 2; ++swipe) Swipe({450, 300}, -340);
    Settle();
    EXPECT_EQ(Row().CurrentSuperCreatureIndex(), 4);
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Back", "Left", "Friends", "Photos", "Videos"));

    Swipe({500, 400}, -480);
    EXPECT_GT(OffCenter(), -1.7f);
    EXPECT_LT(OffCenter(), -0.5f);
    Settle();
    EXPECT_NEAR(OffCenter(), 0.f, 0.001f);

    Row().CanScroll(false);
    Tap("Left");
    Swipe({100, 400}, 340);
    Settle();
    EXPECT_EQ(Row().CurrentSuperCreatureIndex(), 4) << "held still";
    Row().CanScroll(true);
    Tap("Left");
    EXPECT_EQ(Row().CurrentSuperCreatureIndex(), 3);
}

TEST_F(Museum, AtRestOnlyTheMiddleWorldIsDrawnAndMoves) {
    OpenBoard(3);
    Enter();
    Tap("Right");
    std::vector<bool> isDrawn;
    for (const CameraCullController* world : Scenes::FindAll<CameraCullController>()) {
        EXPECT_TRUE(world->IsAnythingRenderer());
        isDrawn.push_back(world->IsRendering());
    }
    EXPECT_THAT(isDrawn, testing::ElementsAre(false, true, false));
    EXPECT_EQ(Row().SuperCreaturesPlaceholders()[0]->SuperCreature()->GetAnimator().Speed(), 0.f);
    EXPECT_EQ(Row().SuperCreaturesPlaceholders()[1]->SuperCreature()->GetAnimator().Speed(), 1.f);
}

TEST_F(Museum, ClosingLeavesNothingBehindAndReturnsToTheBoard) {
    OpenBoard(1);
    SceneObject& lamp = SceneObject::Create("Lamp");
    SuperCreaturesRoomController::Instance().DisableOnShow() = {lamp, nullptr};
    for (int visit = 0; visit < 2; ++visit) {
        Enter();
        EXPECT_FALSE(lamp.IsActiveSelf());
        EXPECT_EQ(Camera::Main(), CameraController::Instance().MuseumCamera());
        EXPECT_FLOAT_EQ(Row().Owner().Child(0).LocalPosition().x, 0.f);
        EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Back", "Right"));

        Tap("Back");
        EXPECT_TRUE(IsOpen(WindowType::MergeWindow));
        EXPECT_TRUE(lamp.IsActiveSelf());
        EXPECT_EQ(Camera::Main(), &CameraController::Instance().GetCamera());
        EXPECT_TRUE(Scenes::FindAll<SuperCreatureGroupPlaceholder>(Include::Inactive).empty());
        EXPECT_TRUE(Scenes::FindAll<CameraCullController>(Include::Inactive).empty());
    }
}

TEST_F(Museum, TheLevelSceneMakesNone) {
    OpenLevel();
    WinLevel();
    EXPECT_FALSE(SuperCreaturesRoomController::IsInstanceExist());
}

TEST_F(Museum, PartsAreCollectedInARowAndKept) {
    const auto ape = [] { return SuperCreatureStorage::GetSuperCreatureSavedData(KingKong); };
    EXPECT_TRUE(ape()->IsCollected()) << "a creature that was never stored has no parts";
    CustomPrefs::SetString("super_creature_king_kong", R"({"superCreaturePartCompleted":[false,true,false]})");
    EXPECT_EQ(ape()->PartsCount(), 0) << "it is cached";

    for (const auto& [collected, firstMissing] : {std::pair{-1, 0}, {2, 2}, {5, -1}, {1, -1}}) {
        SuperCreatureStorage::ClearDictionary();
        ape()->PartCollected(collected);
        SuperCreatureStorage::ClearDictionary();
        EXPECT_EQ(ape()->GetFirstInCompletedPartIndex(), firstMissing);
    }
}

}  // namespace game
