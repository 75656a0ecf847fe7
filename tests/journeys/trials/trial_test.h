#pragma once

#include "engine/storage/store.h"
#include "game_support/game_test.h"
#include "journeys/trials/trial_scale.h"

namespace game {

// What the game finds when it starts.
struct Circumstances {
    Json save = Json::object();  // a list or an object under a key is stored as its text
    std::optional<std::string> remoteConfig;
    Json native = Json::object();
    bool isDebug = false;
};

// Saves from along the road.
Json SaveOfNewcomer();
Json SaveOfVeteran();   // halfway, with eggs, chests, tickets, a rare state and time away
Json SaveNearTheEnd();  // one merge before the museum

// The whole game under circumstances that it must weather.
class TrialTest : public GameTest {
protected:
    // Through the splash. The save replaces whatever the last launch left.
    void LaunchUnder(const Circumstances& circumstances);
    // Through the splash again, with what the last launch left in the store and on the clock.
    void Relaunch();
    // The bot wins a level and reaches the board, by touches and from wherever the game is.
    testing::AssertionResult CanPlayOn();

    harness::FrameMeter frames;
    RandomStream dice{static_cast<uint64_t>(TrialSeed())};

private:
    std::filesystem::path WriteFile(std::string_view name, std::string_view text);
};

}  // namespace game
