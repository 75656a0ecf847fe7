/*
 * Drives the debug window the way a player would, with F1 and taps, and then checks its effect on
 * progress, scenes and other windows. A test boots a scene with the debug option on, fills in
 * controls found by field name, taps a button and reads the result from the managers or from the
 * harness's state. Values have to be entered before the tap that applies them, and time has to be
 * stepped where a window or scene changes. The last tests cover the console that the window opens,
 * from logged messages to its rows.
 */
#include "core/progress/progress_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game_support/game_test.h"
#include "harness/bot/peek.h"
#include "interface/debug/console_window.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/merge/board/saved_unit_info.h"

namespace game {

class DebugScreens : public GameTest {
protected:
    // `prepare` runs between the restart and the boot, so progress set there survives the restart
    // and is in place when the scene loads. The method returns void because ASSERT_TRUE requires
    // it.
    void Open(std::string_view scene, const Action& prepare = {}) {
        Restart({.isDebug = true});
        if (prepare) prepare();
        Application::Boot(scene);
        StepSeconds(1.f);
        Drive("key F1");
        ASSERT_TRUE(Await(WindowType::DebugScreen));
    }
    // The debug window must be active, as neither it nor the peeked field is checked before being
    // dereferenced. `T` has to match the type that the field's handle holds.
    template <class T>
    static T& Control(std::string_view field) {
        return *harness::Peek<Handle<T>>(*WindowManager::Instance().GetActiveWindow(WindowType::DebugScreen), field);
    }
};

TEST_F(DebugScreens, StayShutWithoutTheDebugOption) {
    Launch("SampleScene");
    Drive("key F1");
    EXPECT_FALSE(Await(WindowType::DebugScreen, 1.f));
}

TEST_F(DebugScreens, AddOnlyNumbersAndLeaveNoDebtOfTickets) {
    Open("SampleScene");
    // Just the first text may add coins. "1e99" is a number but lies beyond the range of a float,
    // and "nan" would spoil the sum for good, so the total after all five must still be 250.
    for (const char* text : {"250", "many", "1e99", "nan", ""}) {
        Control<InputField>("addCoinsInputField").SetText(text);
        Drive("tap AddCoins");
    }
    EXPECT_EQ(ProgressManager::CoinsCount(), 250.f);
    // Taking five tickets from a player without any has to end at 0, not at -5.
    Control<InputField>("addSkipTicketsInputField").SetText("-5");
    Drive("tap AddTickets");
    EXPECT_EQ(ProgressManager::GetSkipTicketsCount(), 0);

    // No button applies this value here: it is typed in, the window is closed, and the level then
    // reports 7 eaten.
    Control<InputField>("creaturesCountForEatenInputField").SetText("7");
    Drive("tap Close");
    StepSeconds(1.f);
    EXPECT_EQ(Drive("state")["level"]["eaten"], 7);
}

TEST_F(DebugScreens, JumpToAnyLevelOfTheBranch) {
    Open("SampleScene");
    // Value 4 makes 4 the last completed level, which puts the player among the Fish with Bacteria
    // behind them.
    Control<Dropdown>("levelsChoose").SetValue(4);
    Drive("tap SetLevel");
    StepSeconds(1.f);
    EXPECT_EQ(Drive("state")["level"]["state"], "Fish");
    EXPECT_EQ(ProgressManager::ChunkIndexInBranchesLogic(), 1);
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 4);
    EXPECT_TRUE(EvolutionStateManager::Instance().IsEvolutionStateCompleted(EvolutionState::Bacteria));
}

// The button enters the room with a key of its own; the level's game window, hidden meanwhile, comes back once the
// room is left, so that the level can be played on.
TEST_F(DebugScreens, OpenTheChestRoomAndComeBackToTheLevel) {
    Open("SampleScene");
    Drive("tap ChestRoom");
    ASSERT_TRUE(Await(WindowType::ChestScreen));
    EXPECT_EQ(ChestRoomController::Instance().KeysCount(), 1);
    EXPECT_FALSE(IsOpen(WindowType::GameScreen));

    StepSeconds(1.f);
    // The chest stands in the world rather than on a canvas, so a point 0.6 above its origin is
    // projected through the main camera to find where to press.
    Input::PostPointerDown(
        Vector2(Camera::Main()->WorldToScreenPoint(Scenes::FindFirst<Chest>()->Owner().Position() + UP * 0.6f)));
    // A frame between press and release lets the game see the pointer held down.
    Step();
    Input::PostPointerUp();
    ASSERT_TRUE(StepUntil([this] { return CanTap("Leave"); }));
    Drive("tap Leave");
    EXPECT_TRUE(Await(WindowType::GameScreen));
    EXPECT_FALSE(IsOpen(WindowType::ChestScreen));
}

// The intro's and the DNA scene's debug window is the level's, but only the level scene has a chest room.
TEST_F(DebugScreens, OfferTheChestRoomOnlyWhereThereIsOne) {
    Open("DnaMergeScene");
    // Both sides are checked: the button is hidden, and the scene has no controller that it could
    // have called.
    EXPECT_FALSE(Control<Button>("showChestRoomButton").Owner().IsActiveInHierarchy());
    EXPECT_FALSE(ChestRoomController::IsInstanceExist());
}

TEST_F(DebugScreens, PutAnyUnitOnTheBoardAndResetToAFreshInstall) {
    // Sets the progress of a player who is past the intro and the DNA scene, before MergeScene
    // boots.
    Open("MergeScene", [] {
        ProgressManager::SetCanShowIntroScreen(false);
        ProgressManager::SetCanShowDnaScene(false);
        ProgressManager::SetCanShowMergeScreen(true);
    });
    Control<Dropdown>("evolutionStateDropdown").SetValue(2);
    Drive("tap Spawn");
    StepSeconds(2.f);
    // Having reached Turtle gives the reset below something to undo; otherwise finding Bacteria at
    // the end would prove nothing.
    EXPECT_EQ(ProgressManager::EvolutionStateInBranch(), EvolutionState::Turtle);

    Drive("key F1");
    ASSERT_TRUE(Await(WindowType::DebugScreen));
    Drive("tap Reset");
    EXPECT_TRUE(AwaitScene("IntroScene"));
    EXPECT_EQ(ProgressManager::SavedUnitsList().size(), 1u) << "only the unit that every new player is given";
    EXPECT_EQ(ProgressManager::EvolutionStateInBranch(), EvolutionState::Bacteria);
}

TEST_F(DebugScreens, TheConsoleMergesRepeatsAndKeepsTheLatest) {
    Open("SampleScene");
    Log::SetEnabled(true);
    QKRConsole& console = QKRConsole::Instance();
    // The loop includes MAX_LOG_COUNT, so one message more than the limit is written. "message 0"
    // drops out and "message 1" becomes the oldest.
    for (size_t i = 0; i <= QKRConsole::MAX_LOG_COUNT; ++i) Log::Info("message {}", i);
    EXPECT_EQ(console.Logs().front().message, "message 1");

    console.ClearLogs();
    // Repeats merge just with the row directly before them: "same" twice gives one row counting 2,
    // then come "other" and a new "same", three rows in all.
    for (const char* text : {"same", "same", "other", "same"}) Log::Info("{}", text);
    Drive("tap Console");
    const auto rows = Scenes::FindAll<ConsoleItem>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(harness::Peek<Handle<Label>>(*rows[0], "countText")->Text(), "2");
    Drive("tap Clear");
    EXPECT_THAT(Scenes::FindAll<ConsoleItem>(), testing::IsEmpty());
    EXPECT_THAT(console.Logs(), testing::IsEmpty());
}

// The dot beside a row tells its severity; an exception that escaped gameplay stands out from a logged error.
TEST_F(DebugScreens, TheConsoleColoursEachRowBySeverity) {
    Open("SampleScene");
    Log::SetEnabled(true);
    // Drops what booting may have logged, so that the rows can be matched one to one with the
    // table.
    QKRConsole::Instance().ClearLogs();
    Log::Info("an info");
    Log::Warning("a warning");
    Log::Error("an error");
    // The throwing handler joins those already on the button. The exception must be caught and
    // logged, as the test goes on to tap Console.
    Control<Button>("addCoinsButton").OnClick.Add(this, [] { throw std::runtime_error("a broken handler"); });
    Drive("tap AddCoins");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("an error", "uncaught exception: a broken handler"));

    Drive("tap Console");
    const struct {
        const char* message;
        Color dot;
    } rows[] = {{"an info", {0.f, 0.f, 1.f}},
                {"a warning", {1.f, 235.f / 255.f, 4.f / 255.f}},
                {"an error", WHITE},
                {"uncaught exception: a broken handler", {1.f, 0.f, 0.f}}};
    const auto items = Scenes::FindAll<ConsoleItem>();
    // An ASSERT, since the loop indexes the table by the number of items found.
    ASSERT_EQ(items.size(), std::size(rows));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(harness::Peek<Handle<Label>>(*items[i], "messageText")->Text(), rows[i].message);
        EXPECT_EQ(harness::Peek<Handle<UiImage>>(*items[i], "roundImage")->GetColor(), rows[i].dot) << rows[i].message;
    }
}

}  // namespace game
