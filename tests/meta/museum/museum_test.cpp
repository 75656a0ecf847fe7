/*
 * Opens the museum from the merge board and checks which exhibits stand in its row of cards, how
 * the row scrolls, and how the room looks in windows of several shapes. OpenBoard comes first,
 * since it saves the progress that decides which cards are filled; Enter then shows the room and
 * waits until it rests, after which Row finds the row of cards. The tests of looks take a picture
 * with an object and one without it: the pixels that differ are where the object can be seen. The
 * last test leaves the room aside and covers the stored parts of a creature.
 */
#include "core/camera/camera_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game_support/meta_test.h"
#include "game_support/screen_pictures.h"
#include "meta/museum/carousel/super_creature_group_placeholder.h"
#include "meta/museum/carousel/super_creature_room_scroll_group.h"
#include "meta/museum/mini_worlds/camera_cull_controller.h"
#include "meta/museum/mini_worlds/super_creature_mini_world_background.h"
#include "meta/museum/room_super_creature.h"
#include "meta/museum/storage/super_creature_storage.h"
#include "meta/museum/super_creatures_room_controller.h"

namespace game {

class Museum : public MetaTest {
protected:
    // Progress is set before the launch so that the scene starts with it. The assertion at the end
    // leaves this helper only, not the test that called it.
    void OpenBoard(int lastFinished, Vector2Int screen = {540, 960}) {
        ProgressManager::SetCanShowIntroScreen(false);
        ProgressManager::SetCanShowDnaScene(false);
        ProgressManager::SetCanShowMergeScreen(true);
        ProgressManager::SetTutorialSteps(100);
        ProgressManager::SetMuseumUnitsCount(lastFinished);
        Launch("MergeScene", [=] { Screen::Resize(screen.x, screen.y); });
        ASSERT_TRUE(Await(WindowType::MergeWindow));
    }
    // Without a start the row begins at card 0, which the scrolling tests count from.
    void Enter(bool withNewExhibit = false, std::optional<int> start = {}) {
        SuperCreaturesRoomController::Instance().ShowRoom(withNewExhibit, start);
        Settle();
    }
    static SuperCreatureRoomScrollGroup& Row() { return *Handle(Scenes::FindFirst<SuperCreatureRoomScrollGroup>()); }
    // Zero when the current card is in the middle, negative when it lies to the left, as after a
    // swipe to the left beyond the last card.
    static float OffCenter() { return Row().SuperCreaturePlaceholder()->Owner().Position().x - Row().Center().x; }
    // Where the creature in the middle, and its stand, lie in the window of their card, in shares of it from its lower
    // left corner.
    struct Framing {
        Rect creature;
        Rect stand;
    };
    // Takes one picture of the whole world, then one with the creature hidden and one with the
    // stand hidden. No frame is run in between, so the creature holds its pose and the hidden
    // object alone makes the difference. Parts covered by something else do not count, as hiding
    // them changes no pixel.
    static Framing MiddleFraming() {
        const SuperCreatureGroupPlaceholder& card = *Row().SuperCreaturePlaceholder();
        const auto worlds = Scenes::FindAll<SuperCreatureMiniWorldBackground>();
        // The search gives an iterator to a pointer, hence the two stars. It looks for the world
        // by the creature on the card, since the order of the worlds need not be that of the
        // cards.
        const SuperCreatureMiniWorldBackground& world =
            **std::ranges::find(worlds, card.SuperCreature(), &SuperCreatureMiniWorldBackground::SuperCreature);
        const Camera& camera = world.GetCamera();
        const Vector2 size = camera.PixelSize();
        const auto picture = [&] { return camera.Capture(static_cast<int>(size.x), static_cast<int>(size.y)); };
        const Image whole = picture();
        // The portal shows the middle of the world's picture, as much of it as its tiling says.
        const Vector2 tiling = Handle(card.Owner().Find("Portal"))->GetComponent<ModelRenderer>()->OwnMaterial().tiling;
        const auto inPortal = [&](SceneObject& object) {
            object.SetActive(false);
            const Rect seen = WhereTheyDiffer(whole, picture());
            object.SetActive(true);
            // Scales about the middle of the picture. With a tiling of 0.5, a pixel at 0.75 of the
            // width gives (0.75 - 0.5) / 0.5 + 0.5 = 1, the right edge of the portal; beyond that,
            // a share is above 1 and the pixel is cut off.
            const auto share = [&](Vector2 pixel) { return (pixel / size - 0.5f) / tiling + 0.5f; };
            return Rect::FromCorners(share(seen.Min()), share(seen.Max()));
        };
        return {inPortal(card.SuperCreature()->Owner()), inPortal(*Handle(world.Owner().Find("Stand")))};
    }
    // One entry for each card from left to right; a card without a creature stays in the row and
    // counts as not shown.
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
        // With -1 nothing is finished, yet the last card is filled. With 1, cards 0 and 1 are
        // filled as well, and the start at 3 puts an empty card in the middle. With 7, which is
        // more than the row has, the five cards are full and the start is held to the last index,
        // 4.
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
        // The list of creatures leaves out the empty cards, so it is as long as the number of
        // filled ones.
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
    // Checked before "Continue" is pressed: the exhibit already counts while it is still being
    // presented.
    EXPECT_EQ(ProgressManager::MainUnitIndex(), units + 1);
    EXPECT_EQ(NativeCalls("\"Dragon\"").size(), 1u);
    const size_t creatures = Scenes::FindAll<RoomSuperCreature>().size();
    Tap("Continue");
    // The presentation has a creature of its own besides those in the row, and it goes away with
    // the press.
    EXPECT_EQ(Scenes::FindAll<RoomSuperCreature>().size(), creatures - 1);
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Back", "Right"));
}

TEST_F(Museum, ArrowsAndDragsSettleOnACardAndTheEndsResist) {
    OpenBoard(3);
    Enter();
    // Starts the glide to card 1 and does not wait for it. The press that follows counts from
    // where the glide is going, not from where the row is, so it ends on 1 + 1 = 2.
    Row().TryScroll(1);
    Tap("Right");
    EXPECT_EQ(Row().CurrentSuperCreatureIndex(), 2) << "a press during a glide aims one further";

    // The second swipe comes without a pause for the first to settle; together they lead from card
    // 2 to card 4, the last.
    for (int swipe = 0; swipe < 2; ++swipe) Swipe({450, 300}, -340);
    Settle();
    EXPECT_EQ(Row().CurrentSuperCreatureIndex(), 4);
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Back", "Left", "Friends", "Photos", "Videos"));

    // Pulls past the end. The row must give way by more than 0.5, so that the pull is felt, but by
    // less than 1.7, and it returns to the middle when let go.
    Swipe({500, 400}, -480);
    EXPECT_GT(OffCenter(), -1.7f);
    EXPECT_LT(OffCenter(), -0.5f);
    Settle();
    EXPECT_NEAR(OffCenter(), 0.f, 0.001f);

    // The lock has to stop the arrow as well as the drag; the press after it is lifted shows that
    // the same arrow works again.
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
        // The world has something to draw, so one that is not rendering below has been switched
        // off and is not merely empty.
        EXPECT_TRUE(world->IsAnythingRenderer());
        isDrawn.push_back(world->IsRendering());
    }
    EXPECT_THAT(isDrawn, testing::ElementsAre(false, true, false));
    // Card 0 has been left and its creature is frozen at speed 0, while the one now in the middle
    // runs at full speed.
    EXPECT_EQ(Row().SuperCreaturesPlaceholders()[0]->SuperCreature()->GetAnimator().Speed(), 0.f);
    EXPECT_EQ(Row().SuperCreaturesPlaceholders()[1]->SuperCreature()->GetAnimator().Speed(), 1.f);
}

TEST_F(Museum, ClosingLeavesNothingBehindAndReturnsToTheBoard) {
    OpenBoard(1);
    SceneObject& lamp = SceneObject::Create("Lamp");
    // The empty entry is there on purpose: the room has to pass over it when it hides and shows
    // the things on the list.
    SuperCreaturesRoomController::Instance().DisableOnShow() = {lamp, nullptr};
    // The second visit finds out whether the first left the row shifted, the lamp off or the wrong
    // camera in charge.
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
        // Inactive objects are searched too, since cards that were only hidden would otherwise
        // pass for removed.
        EXPECT_TRUE(Scenes::FindAll<SuperCreatureGroupPlaceholder>(Include::Inactive).empty());
        EXPECT_TRUE(Scenes::FindAll<CameraCullController>(Include::Inactive).empty());
    }
}

// The mini worlds are drawn at the window's shape, and each card shows the middle of its picture.
TEST_F(Museum, FramesEachExhibitThroughItsCardAsOnAPhoneWhateverTheWindowsShape) {
    // Starts the game anew in a window of the given shape and measures the exhibits in turn, so
    // that the framings of two shapes can be compared by index.
    const auto framingsAt = [&](Vector2Int shape) {
        OpenBoard(7, shape);
        Enter();
        std::vector<Framing> framings;
        for (int exhibit = 0; exhibit < std::ssize(Row().SuperCreaturesPlaceholders()); ++exhibit) {
            // Going from card to card is needed because MiddleFraming measures the current one
            // only; the step lets a frame pass before the pictures are taken.
            Row().ScrollTo(exhibit, true, true);
            Step();
            const Framing& framing = framings.emplace_back(MiddleFraming());
            const std::string place = ShapeName(shape) + ", exhibit " + std::to_string(exhibit);
            // Clear of the edges of the picture as well as of the portal's: what the camera cuts off does not show.
            constexpr float MARGIN = 0.01f;
            for (const Rect& whole : {framing.creature, framing.stand}) {
                EXPECT_GT(whole.x, MARGIN) << place;
                EXPECT_GT(whole.y, MARGIN) << place;
                EXPECT_LT(whole.Max().x, 1.f - MARGIN) << place;
                EXPECT_LT(whole.Max().y, 1.f - MARGIN) << place;
            }
            // The creature's lower edge must lie between the bottom and the top of the stand:
            // higher it would float, lower it would reach below the stand.
            EXPECT_GT(framing.creature.y, framing.stand.y) << place << ": on its stand";
            EXPECT_LT(framing.creature.y, framing.stand.Max().y) << place << ": on its stand";
        }
        return framings;
    };
    const std::vector<Framing> onPhone = framingsAt({540, 960});
    for (const Vector2Int& shape : WINDOW_SHAPES) {
        const std::vector<Framing> framings = framingsAt(shape);
        ASSERT_EQ(framings.size(), onPhone.size());
        for (size_t exhibit = 0; exhibit < framings.size(); ++exhibit) {
            const std::string place = ShapeName(shape) + ", exhibit " + std::to_string(exhibit);
            // The stand stands still, so that where it shows in the portal is how the world is framed.
            const Rect& stand = framings[exhibit].stand;
            const Rect& phone = onPhone[exhibit].stand;
            // The tolerance is one hundredth of the card, in shares and not in pixels, so it is
            // equally strict in small and large windows.
            EXPECT_NEAR(stand.x, phone.x, 0.01f) << place;
            EXPECT_NEAR(stand.y, phone.y, 0.01f) << place;
            EXPECT_NEAR(stand.width, phone.width, 0.01f) << place;
            EXPECT_NEAR(stand.height, phone.height, 0.01f) << place;
        }
    }
}

// Where the window cuts the cards beside the middle one off, the arrows may stand over what of them shows; a card that
// the window shows whole is never under an arrow.
TEST_F(Museum, ItsArrowsCoverNoCardThatTheWindowShowsWhole) {
    for (const Vector2Int& shape : WINDOW_SHAPES) {
        OpenBoard(7, shape);
        // Card 2 is in the middle of the five, so there are cards on both sides and both arrows
        // are shown.
        Enter(false, 2);
        const SceneObject& window = WindowManager::Instance().GetActiveWindow(WindowType::MuseumScreen)->Owner();
        const Image all = PictureWithout({});
        const auto seen = [&](SceneObject& object) { return PixelsThatDiffer(all, PictureWithout({&object})); };
        const std::vector<bool> title = seen(*Handle(window.Find("Safe/Title")));
        for (const char* arrow : {"Safe/Left", "Safe/Right"}) {
            SceneObject& button = *Handle(window.Find(arrow));
            const std::vector<bool> pixels = seen(button);
            const std::string place = ShapeName(shape) + ", " + arrow;
            // Counts the pixels that belong to the arrow and to the other object alike. Both lists
            // come from pictures of the same window, so an index means the same pixel in each.
            const auto shared = [&](const std::vector<bool>& other) {
                int count = 0;
                for (size_t pixel = 0; pixel < pixels.size(); ++pixel) count += pixels[pixel] && other[pixel];
                return count;
            };
            // An arrow that is not drawn would overlap nothing and pass the checks below, so it
            // must first prove to be visible.
            EXPECT_GT(std::ranges::count(pixels, true), 1000) << place << " is shown";
            EXPECT_EQ(shared(title), 0) << place << " on the title";
            for (const SuperCreatureGroupPlaceholder* card : Scenes::FindAll<SuperCreatureGroupPlaceholder>()) {
                SceneObject& frame = *Handle(card->Owner().Find("Frame"));
                const Rect shown = WhereTheyDiffer(all, PictureWithout({&frame}));
                // A frame that touches the side of the window counts as cut off. In a window 540
                // wide, one seen from 0 to 120 is cut and one seen from 10 to 500 is whole; a
                // width of 0 means that the frame is not in the picture.
                const bool isWhole = shown.width > 0 && shown.x > 0 && shown.Max().x < static_cast<float>(shape.x);
                if (isWhole) {
                    EXPECT_EQ(shared(seen(frame)), 0) << place << " on the card at x " << shown.x;
                }
            }
        }
    }
}

TEST_F(Museum, ItsHallFillsTheWholeWindowAtEveryShape) {
    for (const Vector2Int& shape : WINDOW_SHAPES) {
        OpenBoard(7, shape);
        Enter();
        const SceneObject& room = SuperCreaturesRoomController::Instance().Owner();
        const std::vector<SceneObject*> hall = {room.Find("Room/Hall"), room.Find("Room/Floor")};
        // Wall and floor are hidden together, so a column counts as filled when either of them
        // shows in it. The empty text means that no column is bare.
        EXPECT_EQ(BareColumns(ColumnsThatDiffer(PictureWithout({}), PictureWithout(hall))), "") << ShapeName(shape);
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
    // Written after the first read, so the count below still comes from the copy in memory.
    CustomPrefs::SetString("super_creature_king_kong", R"({"superCreaturePartCompleted":[false,true,false]})");
    EXPECT_EQ(ape()->PartsCount(), 0) << "it is cached";

    // The steps build on one another, starting from the stored second part alone. -1 adds nothing,
    // so part 0 is missing; 2 fills the parts before index 2; 5 goes past the end and fills the
    // rest, for which the answer is -1. The later 1 takes nothing back.
    for (const auto& [collected, firstMissing] : {std::pair{-1, 0}, {2, 2}, {5, -1}, {1, -1}}) {
        SuperCreatureStorage::ClearDictionary();
        ape()->PartCollected(collected);
        // Dropping the copy in memory makes the next read come from storage, which proves that the
        // parts were saved.
        SuperCreatureStorage::ClearDictionary();
        EXPECT_EQ(ape()->GetFirstInCompletedPartIndex(), firstMissing);
    }
}

}  // namespace game
