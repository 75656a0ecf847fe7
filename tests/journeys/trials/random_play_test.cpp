/*
 * Lets random input and a purposeful bot take turns on one running game, for several kinds of save
 * and configuration. Each round holds five bouts, now and then with a relaunch in between, and
 * ends by checking that the player can still go on. Damage done in one round carries over to the
 * next until the game is launched afresh.
 */
#include "journeys/trials/monkey.h"
#include "journeys/trials/trial_test.h"

namespace game {

struct RandomPlayCase {
    const char* name;
    Json (*save)();
    bool hasAds = false;
    bool isDebug = false;
    const char* config = "remote.json";

    // The suite names its cases by what is printed here, so a name must be unique and made of
    // letters and digits.
    friend void PrintTo(const RandomPlayCase& played, std::ostream* out) { *out << played.name; }
};

class RandomPlay : public TrialTest, public testing::WithParamInterface<RandomPlayCase> {};

// Between the monkey's bouts the bot moves the game on, and stops at any moment of it.
TEST_P(RandomPlay, BreaksNothingAndNeverLocksThePlayerOut) {
    static constexpr int BOUTS = 5;
    static constexpr int FRAMES_OF_A_BOUT = 500;
    const RandomPlayCase& played = GetParam();
    Circumstances circumstances{
        .save = played.save(), .remoteConfig = Json{{"extends", played.config}}.dump(), .isDebug = played.isDebug};
    if (played.hasAds)
        circumstances.native = {
            {"interstitials", true}, {"banner", true}, {"inPlay", true}, {"gdpr", true}, {"adSeconds", 1}};

    for (int round = 0; round < TrialRounds(1); ++round) {
        // Four rounds, or twenty bouts, share one game before it starts again from the given save.
        if (round % 4 == 0) LaunchUnder(circumstances);
        for (int bout = 0; bout < BOUTS; ++bout) {
            Monkey(frames, dice).Play(FRAMES_OF_A_BOUT);
            if (dice.Value() < 0.1f) Relaunch();
            harness::Bot(frames).PlayGame(dice.Range(0.f, 20.f));
        }
        const testing::AssertionResult outcome = CanPlayOn();
        EXPECT_TRUE(outcome) << "round " << round;
        // A player who is locked out would fail all the following rounds as well, so the next one
        // gets a fresh game.
        if (!outcome) LaunchUnder(circumstances);
    }
}

INSTANTIATE_TEST_SUITE_P(
    From, RandomPlay,
    testing::Values(RandomPlayCase{"TheStart", SaveOfNewcomer},
                    RandomPlayCase{.name = "HalfwayWithAds", .save = SaveOfVeteran, .hasAds = true},
                    RandomPlayCase{
                        .name = "HalfwayWithOffers", .save = SaveOfVeteran, .hasAds = true, .config = "offers.json"},
                    RandomPlayCase{.name = "HalfwayWithDebugWindows", .save = SaveOfVeteran, .isDebug = true},
                    RandomPlayCase{.name = "HalfwayInEndlessLevels", .save = SaveOfVeteran, .config = "infinite.json"},
                    RandomPlayCase{"NearTheEnd", SaveNearTheEnd}),
    testing::PrintToStringParamName());

}  // namespace game
