/*
 * Plays the game by looking at the open windows and answering the top one, over and over. PlayGame
 * repeats MakeOneMove until its condition holds or time runs out; each move hands over to a level,
 * a board, a chest or a button press and ends with a short wait. Levels are steered by a
 * LevelPilot that lives for one level, while the BoardPilot is kept between moves for as long as
 * the board is the same.
 */
#include "harness/bot/bot.h"

#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/progress/progress_manager.h"
#include "harness/bot/level_pilot.h"
#include "harness/bot/window_buttons.h"
#include "harness/drive/object_report.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/intro/dna_merge_controller.h"
#include "meta/merge/merge_manager.h"

namespace harness {

namespace {

constexpr float REACTION_TIME = 0.25f;

// Counts frames of a fixed length, so the result does not depend on how fast the machine runs
// them.
class Stopwatch {
public:
    float Seconds() const { return static_cast<float>(Time::Frame() - startFrame) * FrameMeter::FRAME_SECONDS; }

private:
    int64_t startFrame = Time::Frame();
};

bool IsOpen(WindowType type) {
    return std::ranges::count(OpenWindows(), type) > 0;
}

}  // namespace

Level* RunningLevel() {
    // The manager is asked for only once it exists, so this can be called on any screen.
    Level* level = LevelManager::IsInstanceExist() ? LevelManager::Instance().CurrentLevel() : nullptr;
    return level && !level->IsLevelEnded() ? level : nullptr;
}

std::vector<WindowType> OpenWindows() {
    std::vector<WindowType> types;
    if (!WindowManager::IsInstanceExist()) return types;
    for (const BaseWindow* window : WindowManager::Instance().ActiveWindows()) types.push_back(window->GetWindowType());
    return types;
}

Bot::LevelResult Bot::PlayLevel(float seconds) {
    const Stopwatch watch;
    while (!RunningLevel() && watch.Seconds() < seconds) finger.Wait(REACTION_TIME);

    LevelResult result;
    // Without a level in time, the result keeps its defaults and only the seconds are filled in.
    // The handle matters because the level can vanish while frames pass.
    if (const Handle<Level> level = RunningLevel()) {
        LevelPilot pilot(*level);
        Level::OnRestart.Add(&pilot, [&result] { ++result.deaths; });
        // The loop below sees only that the level has ended, not how, so the win has to come from
        // the event. When time runs out first, it stays false.
        LevelManager::OnLevelEnded.Add(&pilot, [&result](const EndedLevelInfo& info) { result.won = info.isSuccess; });
        // `frame` counts rounds of the loop. Buttons are looked for in one round of 60, the first
        // included.
        for (int frame = 0; level && !level->IsLevelEnded() && watch.Seconds() < seconds; ++frame) {
            // A level may open with a popup about its goal, and the infinite mode has a button to end on.
            const bool looksForButton = (!level->IsLevelStarted() || level->IsInfinite()) && frame % 60 == 0;
            // The tap has already let frames pass, so this round does not steer as well.
            if (looksForButton && PressButton(finger, {"okButton", "finishButton"})) continue;
            finger.Steer(pilot.ChooseDirection());
        }
        // Steer leaves the finger down, and Drag, unlike Tap, does not let go of a held one first.
        finger.Lift();
    }
    result.seconds = watch.Seconds();
    return result;
}

Bot::GameResult Bot::PlayGame(float seconds, const std::function<bool()>& isFarEnough) {
    const Stopwatch watch;
    const int levelsBefore = ProgressManager::SummaryLastCompletedLevel();
    // An empty function counts as false, which selects the museum as the goal.
    const auto isFinished = [&] { return isFarEnough ? isFarEnough() : IsOpen(WindowType::NewMuseumUnitWindow); };
    while (!isFinished() && watch.Seconds() < seconds) MakeOneMove(seconds - watch.Seconds());
    // The condition is asked once more here, so the caller's function must bear repeated calls,
    // and reaching the goal in the last move still counts.
    return {isFinished(), watch.Seconds(), ProgressManager::SummaryLastCompletedLevel() - levelsBefore,
            EnumName(ProgressManager::EvolutionStateInBranch())};
}

void Bot::MakeOneMove(float secondsLeft) {
    const std::vector<WindowType> windows = OpenWindows();
    const std::optional<WindowType> top = windows.empty() ? std::nullopt : std::optional(windows.back());
    // A screen that is opened again, as the menu is when the debug window closes, comes last in the list, but a
    // popup opened before it still covers it and takes the touches.
    const bool isUnderPopup = std::ranges::any_of(windows, [](WindowType window) {
        return window != WindowType::GameScreen && window != WindowType::MenuScreen &&
               window != WindowType::MergeWindow;
    });
    if (!top || TouchManager::IsInputLocked()) {
        // Nothing can be done but wait.
    } else if (isUnderPopup &&
               (top == WindowType::GameScreen || top == WindowType::MenuScreen || top == WindowType::MergeWindow) &&
               AnswerWindows()) {
        // The popup is answered first.
    } else if (RunningLevel() && (top == WindowType::GameScreen || top == WindowType::MenuScreen)) {
        // The menu counts too, since a level may already be waiting behind it.
        PlayOrLeaveLevel(secondsLeft);
    } else if (top == WindowType::MergeWindow) {
        PlayBoard();
    } else if (top == WindowType::MergeDnaWindow) {
        PilotFor(DnaMergeController::Instance()).MergeOnce(DnaMergeController::Instance().Board());
    } else if (top != WindowType::ChestScreen || !OpenChestOfRoom()) {
        // On the chest screen a chest is tapped first; with no chests or no keys left, the buttons
        // are tried, which leads out. A game or menu screen without a level also ends up here.
        AnswerWindows();
    }
    // This moves the clock even when nothing could be pressed, so PlayGame still reaches its time
    // limit.
    finger.Wait(REACTION_TIME);
}

// A bonus level starts over after its claim, and only the home button leads on.
void Bot::PlayOrLeaveLevel(float secondsLeft) {
    if (lastWonScene == &Scenes::Active() && RunningLevel()->GetChunkType() == ChunkType::Bonus) {
        PressButton(finger, {"homeButton"});
    } else if (PlayLevel(secondsLeft).won) {
        lastWonScene = Scenes::Active();
    }
}

// Takes what is free, and declines the rest. Where there is no money, claiming means an ad.
bool Bot::AnswerWindows() {
    // Comes first because the list below would try the claim buttons before the close button.
    if (IsOpen(WindowType::NoMoneyWindow)) return PressButton(finger, {"closeButton"});
    // The order is the policy: a window that holds both `laterButton` and `closeButton` gets the
    // first of them.
    return PressButton(finger, {"freeRewardButton", "usualButton", "claimWithoutX3Button",
                                "dnkClaimWithoutMultiplierButton", "dnkClaimButton", "freeButtonClaim", "buttonClaim",
                                "continueWithoutDnkLogicButton", "claimButton", "laterButton", "laterCustomButton",
                                "closeButton", "continueButton", "chestRoomBackButton", "backButton", "screenButton"});
}

bool Bot::OpenChestOfRoom() {
    const std::vector<Chest*> chests = Scenes::FindAll<Chest>();
    if (chests.empty() || ChestRoomController::Instance().KeysCount() == 0) return false;
    // Goes round the chests, so with three of them the taps fall on 0, 1, 2 and 0 again, and one
    // that does not respond cannot hold the bot up. The check for an empty list also guards the
    // modulo.
    finger.Tap(ScreenPointOf(chests[chestsTried++ % chests.size()]->Owner()).value());
    return true;
}

void Bot::PlayBoard() {
    if (!PilotFor(MergeManager::Instance()).PlayOnce(MergeManager::Instance())) PressButton(finger, {"playButton"});
}

BoardPilot& Bot::PilotFor(const Component& boardOwner) {
    // A new board gets a new pilot, which forgets the units already moved. It is rebuilt in place
    // because its reference member rules out assignment.
    if (pilotedBoard != &boardOwner) boardPilot.emplace(finger);
    pilotedBoard = boardOwner;
    return *boardPilot;
}

}  // namespace harness
