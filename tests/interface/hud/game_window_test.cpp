/*
 * Launches whole levels and checks what the player sees and touches during play: the stick, the
 * pointers at the screen's edge, the row of level dots, the goal that holds back the start, and
 * the ways out through Home and Claim. Tests act through the stick, taps and raised events, step
 * time on, then read the open windows, the native calls or the screen boxes of interface parts.
 * Steps between an action and its check matter, since windows and animations need time to settle.
 * A second fixture opens a mission card in the infinite mode at several screen shapes, and there
 * also compares captured pictures.
 */
#include "interface/hud/game/game_window.h"

#include "core/modes/infinite/infinite_game_ui.h"
#include "core/modes/infinite/infinite_progress_bar_element.h"
#include "core/progress/progress_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/creature/creature.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "game_support/level_test.h"
#include "interface/animation/base_animation.h"
#include "interface/hud/game/enemy_pointer.h"
#include "interface/hud/game/object_aim_popup.h"
#include "interface/hud/progress/mission_popup.h"
#include "interface/hud/progress/progress_bar.h"
#include "interface/hud/progress/progress_bar_stage.h"
#include "interface/interface_test.h"
#include "world/chunks/creature_chunk.h"
#include "world/keys/chest_key_spawner.h"
#include "world/road/custom_generator.h"

namespace game {
namespace {

// Dots reads every dot in the scene, so a test that uses it must have exactly one progress bar
// there.
class GameWindowTest : public LevelTest {
protected:
    // A character a dot: x is marked, o is not, and a capital is the current level.
    static std::string Dots() {
        // The characters follow the order in which FindAll returns the dots. The narrowest dot
        // sets the usual width, so there must be at least one dot, and in a row of equal widths no
        // capital appears.
        std::string row;
        const auto dots = Scenes::FindAll<ProgressBarStage>();
        const auto widthOf = [](ProgressBarStage* dot) { return dot->Owner().GetComponent<UiRect>()->Width(); };
        const float usualWidth = widthOf(std::ranges::min(dots, {}, widthOf));
        for (ProgressBarStage* dot : dots) {
            const bool isMarked = harness::Peek<Handle<UiImage>>(*dot, "completedImage")->IsEnabled();
            // Width is tested before the mark, so the current level gives a capital whether its
            // completed image is enabled or not. Widths 40, 40, 60 with the first dot marked give
            // "xoX".
            row += widthOf(dot) > usualWidth ? 'X' : isMarked ? 'x' : 'o';
        }
        return row;
    }

    // On a screen canvas a point of the world is a pixel.
    static Rect ScreenBox(const SceneObject& object) {
        // Starting from the infinities lets the first corner replace both values. The box keeps
        // the direction of the world, with y growing upward, so a comparison with picture rows has
        // to flip it.
        Vector2 min(INFINITY);
        Vector2 max(-INFINITY);
        for (const Vector3& corner : object.GetComponent<UiRect>()->WorldCorners()) {
            min = glm::min(min, Vector2(corner));
            max = glm::max(max, Vector2(corner));
        }
        return Rect::FromCorners(min, max);
    }
};

TEST_F(GameWindowTest, TheStickTicksAtTheRateAtWhichThePlayerMoves) {
    OpenLevel();
    int ticks = 0;
    GameWindow::OnJoystick.Add(this, [&] { ++ticks; });
    Step(60);
    // Before the movement type changes, each step gives one tick.
    EXPECT_EQ(ticks, 60);
    EXPECT_TRUE(IsOpen(WindowType::MenuScreen));

    // The window is closed and opened again after the switch to physics, and the ticks are counted
    // on the reopened window.
    CurrentLevel().playerCreature->SetMovementType(MovementType::Physics);
    WindowManager::Instance().Hide(WindowType::GameScreen);
    WindowManager::Instance().ShowWindow(WindowType::GameScreen);
    StepSeconds(1);
    // Ticks from the reopening and the second after it are dropped, so only the next 60 steps
    // count.
    ticks = 0;
    Step(60);
    // Fifty ticks in sixty steps show a clock slower than the steps. The tolerance of one allows
    // for where between two ticks the count begins.
    EXPECT_NEAR(ticks, 50, 1);

    HoldStick({0, 1});
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(WindowType::MenuScreen));
}

TEST_F(GameWindowTest, APointerShowsOnlyWhileItsTargetIsOutOfSight) {
    OpenLevel();
    GameWindow& window = *Scenes::FindFirst<GameWindow>();
    // The last argument of MoveEnemyPointer picks the pointer: true moves "aimPointer", as here,
    // and false moves "enemyPointer", as in the next test.
    SceneObject& pointer = harness::Peek<Handle<EnemyPointer>>(window, "aimPointer")->Owner();
    const Vector3 player = PlayerObject().Position();

    // A target 100 units to the right is far out of view. The direction is purely sideways, so the
    // pointer goes to the right while its height stays at 480, and its arrow sits further out than
    // its centre, on the target's side.
    window.MoveEnemyPointer(player, player + RIGHT * 100.f, nullptr, nullptr, true);
    EXPECT_TRUE(pointer.IsActiveSelf());
    EXPECT_GT(pointer.Position().x, 400.f);
    EXPECT_NEAR(pointer.Position().y, 480.f, 1.f);
    EXPECT_GT(pointer.Find("Arrow")->Position().x, pointer.Position().x + 20.f);

    // One unit away the target is in view, and the same call now has to hide the pointer.
    window.MoveEnemyPointer(player, player + RIGHT, nullptr, nullptr, true);
    EXPECT_FALSE(pointer.IsActiveSelf());
}

TEST_F(GameWindowTest, APointerCoversNeitherTheRestingStickNorTheBarsAndButtons) {
    OpenLevel();
    // Holding the stick closes the menu, and letting go brings the ring to rest, which is the
    // place the pointer must keep clear of.
    HoldStick({0, 1});
    ReleaseStick();
    StepSeconds(1);
    GameWindow& window = *Scenes::FindFirst<GameWindow>();
    SceneObject& pointer = harness::Peek<Handle<EnemyPointer>>(window, "enemyPointer")->Owner();
    // These boxes are measured once, before the loop, as only the pointer is moved from there on.
    std::vector<std::pair<std::string, Rect>> needed;
    for (const char* path : {"Joystick/Ring", "Safe/Home", "Safe/Settings"}) {
        needed.emplace_back(path, ScreenBox(*window.Owner().Find(path)));
    }
    needed.emplace_back("progress bar", ScreenBox(Scenes::FindFirst<ProgressBar>()->Owner()));

    const Vector3 player = PlayerObject().Position();
    // Steps of 15 degrees from 0 to 345 give 24 directions on the ground. At 90 degrees the target
    // lies 100 units along z.
    for (float degrees = 0; degrees < 360; degrees += 15) {
        const float angle = degrees * DEGREES_TO_RADIANS;
        window.MoveEnemyPointer(player, player + Vector3(std::cos(angle), 0, std::sin(angle)) * 100.f, nullptr, nullptr,
                                false);
        // Half a second passes before the boxes are read, so that any motion of the pointer has
        // time to end.
        StepSeconds(0.5f);
        for (const char* part : {"Disc", "Arrow"}) {
            const Rect box = ScreenBox(*pointer.Find(part));
            for (const auto& [name, area] : needed) {
                EXPECT_FALSE(box.Overlaps(area)) << part << " at " << degrees << " degrees covers " << name;
            }
        }
    }
}

TEST_F(GameWindowTest, TheProgressBarMarksTheLevelsUpToTheCurrentOne) {
    struct Case {
        EvolutionState state;
        int chunk;
        const char* dots;
    };
    // The capital stands at the chunk index, counted from zero: chunk 2 puts it third, with the
    // two dots before it marked. Dots after it stay unmarked.
    const Case cases[] = {
        {EvolutionState::Bacteria, 0, "Xoo"},
        {EvolutionState::Bacteria, 2, "xxX"},
        {EvolutionState::Turtle, 1, "xXoo"},  // its bonus level is the fourth of its own
    };
    for (const Case& c : cases) {
        // Every case launches afresh and sets its progress in the launch callback. The case is
        // captured by value, so the callback does not depend on the loop's reference.
        Launch("SampleScene", [c] {
            ProgressManager::SetEvolutionStateInBranch(c.state);
            ProgressManager::SetChunkIndexInBranchesLogic(c.chunk);
        });
        ASSERT_TRUE(Await(WindowType::GameScreen));
        Step();
        EXPECT_EQ(Dots(), c.dots);
    }
}

TEST_F(GameWindowTest, ALongRowOfDotsShrinksButItsPortraitsDoNot) {
    // Dots 400 wide make a row too long for the bar, which forces it to scale down.
    AddContent("templates/wide_dot.json", R"({"extends": "hud/progress_dot", "UiRect": {"size": [400, 40]}})");
    OpenLevel();
    auto& bar = Spawn<ProgressBar>(
        R"({"extends": "hud/progress_bar", "ProgressBar": {"progressBarStageTemplate": "@wide_dot"}})",
        &WindowManager::Instance().Owner());
    Step();
    const auto row = harness::Peek<Handle<UiRect>>(bar, "uiRect");
    // Width is the row's size before scaling, so the width on the bar is that times the local
    // scale.
    EXPECT_NEAR(row->Width() * row->Owner().LocalScale().x, ProgressBar::MAX_BAR_WIDTH, 0.1f);
    // The portrait is under the scaled row, so it keeps the bar's scale only if its own scale
    // undoes the row's: a row at 0.5 needs a portrait at 2.
    EXPECT_NEAR(row->Owner().Find("To")->WorldScale().x, bar.Owner().WorldScale().x, 0.001f);
}

// A chunk index past the stage's last, as a replay may leave, must not reach past the row.
TEST_F(GameWindowTest, ABarPastTheLastLevelOfItsStageMarksEveryDot) {
    OpenLevel();
    // The window goes first, with a second to close, so that its own dots are not read along with
    // those of the bars spawned below.
    WindowManager::Instance().Hide(WindowType::GameScreen);
    StepSeconds(1);
    CustomGenerator::Instance()->SetCurrentChunkIndex(99);
    for (const bool isOnWinWindow : {false, true}) {
        // In the format string doubled braces stand for single ones in the JSON, and the lone pair
        // takes the flag, written as true or false.
        auto& bar = Spawn<ProgressBar>(
            fmt::format(R"({{"extends": "hud/progress_bar", "ProgressBar": {{"isOnWinWindow": {}}}}})", isOnWinWindow),
            &WindowManager::Instance().Owner());
        Step();
        // Whatever the length of the row, all dots but the last are marked and the last is the
        // current one, although the index is 99.
        EXPECT_THAT(Dots(), testing::MatchesRegex("x+X")) << isOnWinWindow;
        // The bar is destroyed and a step made before the next one is spawned, or Dots would read
        // both rows as one.
        DestroyOwner(&bar);
        Step();
    }
}

TEST_F(GameWindowTest, AnAimLevelExplainsItselfFirst) {
    OpenLevel(R"("AimObjectComponent": {"isNeedShowTutorialPopup": true, "tutorialAimSprite": "icons/egg"})");
    int closes = 0;
    ObjectAimPopup::OnClose.Add(this, [&] { ++closes; });
    StepSeconds(1);
    Drive("tap Ok");
    StepSeconds(1);
    // One tap must raise the close event exactly once, and after it the popup can no longer be
    // found.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Scenes::FindFirst<ObjectAimPopup>());
}

// The farm explains its goal first, and the level waits for the OK whatever stands in for the finger.
TEST_F(GameWindowTest, TheKeysWaitWithTheStickForTheGoalToBeAnswered) {
    Launch({EvolutionState::Farming, 0});
    ASSERT_TRUE(Await(WindowType::GameScreen));
    StepSeconds(0.5f);
    ASSERT_TRUE(Scenes::FindFirst<ObjectAimPopup>());
    // PullUp tries the keys when given true and a finger when given false. Both must fail while
    // the goal is open.
    EXPECT_FALSE(PullUp(true)) << "the keys under the goal";
    EXPECT_FALSE(PullUp(false)) << "a finger under the goal";
    // Three more seconds would bring out a start or a mission that the refused pulls had only
    // delayed.
    StepSeconds(3.f);
    EXPECT_FALSE(CurrentLevel().IsLevelStarted());
    EXPECT_FALSE(Scenes::FindFirst<MissionPopup>()) << "no mission is offered before the level starts";

    Drive("tap Ok");
    StepSeconds(1.f);
    EXPECT_TRUE(PullUp(true));
    EXPECT_TRUE(CurrentLevel().IsLevelStarted());
}

TEST_F(GameWindowTest, TheKeysWaitWithTheStickForTheGoalThatFollowsASwap) {
    Launch({EvolutionState::Farming, 0});
    ASSERT_TRUE(Await(WindowType::GameScreen));
    StepSeconds(0.5f);
    Drive("tap Ok");
    StepSeconds(1.f);
    ASSERT_TRUE(PullUp(false));

    // As the next level of the stage comes, after the win window.
    WindowManager::Instance().Hide(WindowType::GameScreen);
    LevelManager::Instance().DestroyAndCreateLevel();
    Step();
    // Without a running transition the pulls below would not test the wait through it, so the test
    // stops here if there is none.
    ASSERT_TRUE(LevelTransitionController::Instance().IsTransitionNow()) << "the next farmer grows out of this one";
    // The keys are tried again and again while the new level comes in, so that a start before the
    // goal appears would be caught too.
    for (int second = 0; second < 3; ++second) {
        EXPECT_FALSE(PullUp(true)) << "the keys, " << second << " s into the next level";
    }
    ASSERT_TRUE(Scenes::FindFirst<ObjectAimPopup>());
    EXPECT_FALSE(PullUp(false)) << "a finger";
    Drive("tap Ok");
    StepSeconds(1.f);
    EXPECT_TRUE(PullUp(true));
}

TEST_F(GameWindowTest, HomeGivesUpAStartedLevelOnce) {
    OpenLevel();
    StartLevel();
    ReleaseStick();
    StepSeconds(1);
    Drive("tap Home");
    Step(3);
    // Giving up a started level reports one failure, not merely at least one, and the fade out is
    // open within three steps of the tap.
    EXPECT_EQ(NativeCalls("trackLevelFailed").size(), 1u);
    EXPECT_TRUE(IsOpen(WindowType::FadeOutScreen));
}

TEST_F(GameWindowTest, HomeLeavesAWonLevelToItsFinish) {
    OpenLevel();
    StartLevel();
    ReleaseStick();
    StepSeconds(1);
    // Exactly as many creatures are eaten as the win takes.
    Eat(CurrentLevel().chunk->CreaturesEatenForWin());
    Step(3);
    // Home has to be tapped between the win and the end of the level. If the level had already
    // ended, the rest would not test that gap.
    ASSERT_FALSE(CurrentLevel().IsLevelEnded());
    Drive("tap Home");
    EXPECT_TRUE(Await(WindowType::WinScreen));
    EXPECT_THAT(NativeCalls("trackLevelFailed"), testing::IsEmpty());
}

TEST_F(GameWindowTest, ABonusLevelHasNoProgressBarAndCanBeLeft) {
    Launch("SampleScene", [] {
        ProgressManager::SetEvolutionStateInBranch(EvolutionState::Turtle);
        // Index 3 is the fourth Turtle level, the bonus one that the dots case above counts at the
        // end of its row.
        ProgressManager::SetChunkIndexInBranchesLogic(3);
    });
    StepSeconds(3);
    ASSERT_EQ(CurrentLevel().GetChunkType(), ChunkType::Bonus);
    EXPECT_FALSE(Scenes::FindFirst<ProgressBar>());
    Drive("tap Home");
    EXPECT_TRUE(AwaitScene("MergeScene"));
}

TEST_F(GameWindowTest, AWonLevelIsClaimedByTouch) {
    OpenLevel();
    WinLevel();
    StepSeconds(1);
    // The coins are read after the win and just before the tap, so the increase comes from the
    // claim and not from play.
    const float before = ProgressManager::CoinsCount();
    Drive("tap Claim");
    ASSERT_TRUE(StepUntil([] { return !IsOpen(WindowType::WinScreen); }));
    EXPECT_GT(ProgressManager::CoinsCount(), before);
    EXPECT_TRUE(StepUntil([] { return IsOpen(WindowType::FadeOutScreen); }));
}

TEST_F(GameWindowTest, AClaimWithAKeyInHandLeadsToTheChestRoomAndNotToTheBoard) {
    OpenLevel();
    // Raising the event stands in for picking up a key, so none has to be spawned or reached.
    ChestKeySpawner::OnKeyPickUp.Raise();
    WinLevel();
    StepSeconds(1);
    Drive("tap Claim");
    ASSERT_TRUE(Await(WindowType::ChestScreen));
    // The wait shows that the chest screen stays and that no fade out follows, as one does after a
    // claim without a key.
    StepSeconds(3);
    EXPECT_TRUE(IsOpen(WindowType::ChestScreen));
    EXPECT_FALSE(IsOpen(WindowType::FadeOutScreen));
}

TEST_F(GameWindowTest, ALabelInTheWorldTurnsWithTheCamera) {
    OpenLevel();
    const SceneObject& label = Spawn(R"({"LookAtCamera": {"additionalEulerAngles": [10, 0, 0]}})");
    Step(2);
    // The additional angle is added to the camera's own: a camera tilted by 50 degrees gives a
    // label at 60.
    EXPECT_NEAR(label.EulerAngles().x, Camera::Main()->Owner().EulerAngles().x + 10.f, 0.1f);
}

// A Turtle level of the infinite mode and its mission, the golden crab, whose text takes two lines.
class InfiniteMissionCard : public GameWindowTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // Each test calls this first, as it sets card and bar. The mode is configured before the
    // launch, and the level must be started before the wait, since the mission is awaited only in
    // a running level.
    void Open() {
        Configure("is_infinite_game", 1);
        const Vector2Int screen = GetParam();
        Launch("SampleScene", [screen] {
            Screen::Resize(screen.x, screen.y);
            ProgressManager::SetEvolutionStateInBranch(EvolutionState::Turtle);
            ProgressManager::SetSummaryLastCompletedLevel(8);
        });
        ASSERT_TRUE(CurrentLevel().IsInfinite());
        StartLevel();
        ASSERT_TRUE(StepUntil([] { return Scenes::FindFirst<MissionPopup>(); }));
        card = &Scenes::FindFirst<MissionPopup>()->Owner();
        bar = Scenes::FindFirst<InfiniteGameUi>()->Owner().Find("Bar");
    }

    // The parts of the bar that a player reads: the eaten circle, its count, and each coming reward in view.
    std::vector<std::pair<std::string, Rect>> BarParts() const {
        std::vector<std::pair<std::string, Rect>> parts = {{"the eaten circle", ScreenBox(*bar->Find("Eaten"))},
                                                           {"the count", ScreenBox(*bar->Find("Eaten/Count"))}};
        const Rect view = ScreenBox(*bar->Find("Rewards"));
        for (const InfiniteProgressBarElement* reward : Scenes::FindAll<InfiniteProgressBarElement>()) {
            for (const char* part : {"Reward", "Amount", "Needed"}) {
                const Rect box = ScreenBox(*reward->Owner().Find(part));
                // A part that is only partly in view is kept with its whole box, while one fully
                // outside is dropped, as there is nothing to cover.
                if (box.Overlaps(view)) {
                    parts.emplace_back(Format("reward {0}'s {1}", reward->RewardIndex(), part), box);
                }
            }
        }
        return parts;
    }

    // The first and the last row of the screen, from the top, where a picture with the label differs from one without.
    static std::pair<int, int> InkRows(SceneObject& label) {
        // The canvases are updated by hand and no time is stepped, so the two pictures differ by
        // the label and not by moving creatures or animations.
        const auto picture = [] {
            Canvas::UpdateAll();
            Rendering::DrawFrame();
            return Rendering::CaptureScreen();
        };
        // The label is hidden first and shown second, which leaves it active for the caller.
        label.SetActive(false);
        const Image without = picture();
        label.SetActive(true);
        const Image with = picture();
        // If no row differs, this stays at the picture's height and -1, so the caller's check that
        // top is less than bottom fails.
        std::pair rows(with.height, -1);
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                const std::uint8_t* p = with.At(x, y);
                const std::uint8_t* q = without.At(x, y);
                // The differences of red, green and blue are summed and alpha is ignored. A change
                // of 16 in each makes 48 and counts as equal; 49 counts as ink.
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 48) continue;
                // Rows are visited downward, so the first stays at its smallest value and the last
                // becomes the present row. One differing pixel settles a row.
                rows = {std::min(rows.first, y), y};
                break;
            }
        }
        return rows;
    }

    // Both belong to the scene and are null until Open has found them.
    SceneObject* card = nullptr;
    SceneObject* bar = nullptr;
};

TEST_P(InfiniteMissionCard, LeavesTheCountsAndRewardsOfTheBarInView) {
    Open();
    StepSeconds(1.5f);
    const auto parts = BarParts();
    // The circle and the count are always listed, so five parts mean at least three from rewards.
    // With fewer, the overlap checks would prove little.
    ASSERT_GE(parts.size(), 5u);
    // Open, then folded up to its portrait for the rest of the mission.
    for (const bool isOpen : {true, false}) {
        // The pieces are measured anew in each pass, because the card changes between them, while
        // the bar's parts are measured once.
        std::vector<std::pair<std::string, Rect>> pieces = {{"portrait", ScreenBox(*card->Find("Portrait"))},
                                                            {"badge", ScreenBox(*card->Find("Portrait/Badge"))}};
        if (isOpen) pieces.emplace_back("card", ScreenBox(*card->Find("Card")));
        for (const auto& [piece, box] : pieces) {
            for (const auto& [part, area] : parts) {
                EXPECT_FALSE(box.Overlaps(area))
                    << (isOpen ? "the open " : "the folded ") << piece << " covers " << part;
            }
        }
        // The card folds by itself in this time. After the second pass the same check shows that
        // it has stayed folded.
        StepSeconds(4.f);
        ASSERT_FALSE(card->Find("Card")->GetComponent<BaseAnimation>()->IsShow());
    }
}

// Its first line clear of the card's edge, its last clear of the reward beneath: room of half a letter.
TEST_P(InfiniteMissionCard, HoldsItsTextWithRoomAboveAndBelow) {
    Open();
    StepSeconds(1.5f);
    SceneObject& text = *card->Find("Card/Offer/Text");
    Label& label = *text.GetComponent<Label>();
    EXPECT_GT(label.PreferredHeight(), 1.5f * label.FontSize()) << "the text takes two lines";
    const Rect cardBox = ScreenBox(*card->Find("Card"));
    // The card's height in pixels over its height in units gives the scale. With 300 pixels for
    // 200 units it is 1.5, and a fitted font size of 40 asks for 0.5 * 40 * 1.5 = 30 pixels of
    // room.
    const float pixelsPerUnit = cardBox.height / card->Find("Card")->GetComponent<UiRect>()->Height();
    const float room = 0.5f * label.FittedFontSize() * pixelsPerUnit;
    const float screenHeight = static_cast<float>(Screen::Size().y);
    const auto [top, bottom] = InkRows(text);
    ASSERT_LT(top, bottom);
    // Box heights grow upward and rows count downward, so the card's top row is the screen height
    // less its upper edge: 960 - 900 = 60. Ink starting at row 95 leaves 35.
    EXPECT_GE(static_cast<float>(top) - (screenHeight - cardBox.Max().y), room) << "above the first line";
    const float rewardTop = screenHeight - ScreenBox(*card->Find("Card/Coins")).Max().y;
    // The row after the last ink is the first free one, hence the added one: ink ending at 140
    // under a reward at 171 leaves 30 free rows.
    EXPECT_GE(rewardTop - static_cast<float>(bottom + 1), room) << "below the last line";
}

// Names such as 432x960 join the sizes with a letter, since GoogleTest takes only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Shapes, InfiniteMissionCard,
                         testing::Values(Vector2Int(432, 960), Vector2Int(540, 960), Vector2Int(540, 1260),
                                         Vector2Int(768, 1024), Vector2Int(1280, 720)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

}  // namespace
}  // namespace game
