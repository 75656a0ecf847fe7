#pragma once

#include <functional>
#include <optional>

#include "core/evolution/evolution_state.h"
#include "harness/bot/board_pilot.h"
#include "harness/bot/finger.h"
#include "interface/windows/window_type.h"

namespace game {
class Level;
}

namespace harness {

// The level that is being played or is about to be, if any.
Level* RunningLevel();
// Oldest first.
std::vector<WindowType> OpenWindows();

// Plays the real game as a patient player who watches no ads. It may look at anything, but acts only by touches.
// Seconds are those of the game.
class Bot : public Object {
public:
    struct LevelResult {
        bool won = false;
        float seconds = 0.f;
        int deaths = 0;

        RECORD(won, seconds, deaths);
    };
    struct GameResult {
        bool finished = false;  // the museum has opened, or the caller's condition holds
        float seconds = 0.f;
        int levels = 0;
        std::string state;

        RECORD(finished, seconds, levels, state);
    };

    explicit Bot(FrameMeter& frames) : finger(frames) {}

    // Waits for a level if none is there yet.
    LevelResult PlayLevel(float seconds);
    // Goes through every screen until the museum opens or `isFarEnough`, which is asked between moves.
    GameResult PlayGame(float seconds, const std::function<bool()>& isFarEnough = {});
    // A whole level, one move on a board or one answer to a window.
    void MakeOneMove(float secondsLeft);

private:
    void PlayOrLeaveLevel(float secondsLeft);
    bool AnswerWindows();
    bool OpenChestOfRoom();
    void PlayBoard();
    BoardPilot& PilotFor(const Component& boardOwner);

    Finger finger;
    std::optional<BoardPilot> boardPilot;
    Handle<const Component> pilotedBoard;
    Handle<Scene> lastWonScene;
    size_t chestsTried = 0;
};

}  // namespace harness
