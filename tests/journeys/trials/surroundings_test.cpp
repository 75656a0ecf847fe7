// The disk, the clock and the command line.
#include <sys/wait.h>

#include "core/progress/progress_manager.h"
#include "engine/storage/folder_lock.h"
#include "journeys/trials/trial_test.h"
#include "publisher/crosspromo/cross_promo_service.h"
#include "publisher/loopback_server.h"
#include "support/full_disk.h"
#include "support/misshapen_saves.h"

namespace game {

class Surroundings : public TrialTest {};

TEST_F(Surroundings, OnAFullDiskTheGameGoesOnAndTheLastSaveStaysWhole) {
    Launch();
    ASSERT_TRUE(CanPlayOn());
    // The second launch reads the first won level from the disk, so that level is surely in the
    // save before the disk fills up.
    Launch();
    int notices = 0;
    {
        const FullDisk fullDisk;
        Store::OnTrouble().Add(this, [&notices](StoreTrouble, const std::string&) { ++notices; });
        EXPECT_TRUE(CanPlayOn());
        // Play goes on in memory: the second level counts here, though it can't be saved and is
        // gone again after the launch below.
        EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 2);
        // The writing thread takes real time to fail.
        while (notices == 0 && Time::Frame() < 1'000'000) Step();
        // The game quits while the disk is still full, so that its last attempt to save fails as
        // well.
        Application::Quit();
    }
    // Several saves may fail, but the player is told once.
    EXPECT_EQ(notices, 1);
    Launch();
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 1);
}

TEST_F(Surroundings, ASaveOfAnotherShapeIsSetAsideForANewOneThatKeepsTheProgress) {
    for (const MisshapenSave& save : MISSHAPEN_SAVES) {
        SCOPED_TRACE(save.what);
        // The store must let go of its file before another one is written in its place.
        Store::Close();
        WriteMisshapenSave(TemporaryFolder() / "data" / "save.db", save);
        std::vector<StoreTrouble> troubles;
        const auto noteTroubles = [&] {
            Store::OnTrouble().Add(
                this, [&troubles](StoreTrouble trouble, const std::string&) { troubles.push_back(trouble); });
        };
        Launch({}, noteTroubles);
        // The damage is reported exactly once, and the game starts with no levels won instead of
        // refusing to start.
        EXPECT_THAT(troubles, testing::ElementsAre(StoreTrouble::SaveDamaged));
        EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 0);
        ASSERT_TRUE(CanPlayOn());

        Launch({}, noteTroubles);
        EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 1);
        // The list still holds only the first notice, so the second launch found a sound save.
        EXPECT_THAT(troubles, testing::ElementsAre(StoreTrouble::SaveDamaged));
    }
}

// Large creatives first and ever smaller ones after them would leave no room for anything else.
TEST_F(Surroundings, APromotionServiceThatWouldFillTheDiskCostsNoWonLevel) {
    const SmallDisk disk(TemporaryFolder() / "data", 64);
    if (!disk.IsMounted()) return SmallDisk::RunTestWhereItCanMount(TemporaryFolder() / "own_mounts.log");
    LoopbackServer server;
    std::vector<Json> lines;
    const auto serveCreative = [&](size_t bytes) {
        // The number of lines so far serves as the id, so each creative gets its own address, from
        // "/creative0" on.
        const std::string id = std::to_string(lines.size());
        server.Serve("/creative" + id, std::string(bytes, 'x'));
        lines.push_back(
            {{"external_id", id}, {"creative_type", "video"}, {"creative_url", server.Url("/creative" + id)}});
    };
    for (int big = 0; big < 12; ++big) serveCreative(size_t{5} << 20);
    // Twelve creatives of 5 MiB make 60 MiB. Halving from 2 MiB down to 4 KiB adds ten more, which
    // together come to 4 KiB short of 64 MiB. The small ones can fill gaps that a large one
    // leaves.
    for (size_t bytes = size_t{2} << 20; bytes >= 4096; bytes /= 2) serveCreative(bytes);
    server.Serve("/promo/v1", Json{{"lines", lines}}.dump());
    server.Start();
    ConfigureNative("promoUrl", server.Url());

    Launch();
    // The level is won only after the promotion has become available, so that its downloads
    // compete with the save for room.
    ASSERT_TRUE(StepUntil([] { return CrossPromoService::Instance().IsAvailable(); }, 60.f));
    ASSERT_TRUE(CanPlayOn());
    Launch();
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 1);
}

TEST_F(Surroundings, TheClockMayJumpBothWaysInPlayAndBetweenRuns) {
    static constexpr double YEAR = 365 * 86400.0;
    LaunchUnder({SaveOfVeteran()});
    for (const double jump : {-100 * YEAR, 9000 * YEAR, -20000 * YEAR}) {
        SCOPED_TRACE(jump);
        ASSERT_TRUE(CanPlayOn());
        // Read after the play, so that the coins won there don't count as an effect of the jump.
        const float coins = ProgressManager::CoinsCount();
        // Half of the jump happens in play and the other half during the pause, so both ways of
        // noticing passed time are tried.
        Clock::Shift(TimeSpan::FromSeconds(jump / 2));
        StepSeconds(1.f);
        Drive("pause");
        Clock::Shift(TimeSpan::FromSeconds(jump / 2));
        Drive("resume");
        StepSeconds(1.f);
        // A jump back must not take coins away, and thousands of years forward must not pay out
        // 10,000 or more.
        EXPECT_THAT(ProgressManager::CoinsCount(), testing::AllOf(testing::Ge(coins), testing::Lt(coins + 1e4f)));
        Relaunch();
    }
    EXPECT_TRUE(CanPlayOn());
}

TEST_F(Surroundings, TheProgramStopsWithOneClearLineWhenItCannotStart) {
    // The link leads to the running test program, and the game is expected in the same folder.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brindlemoor");
    const std::string folder = TemporaryFolder();
    const std::filesystem::path taken = TemporaryFolder() / "taken";
    std::filesystem::create_directory(taken);
    // This process holds the lock until the test ends, which makes the folder "taken" look used by
    // another copy of the game.
    const FolderLock firstCopy(taken);

    const std::string unseen = "SDL_VIDEODRIVER=offscreen";
    // Each case holds arguments for env, options for the program and the words that its message
    // must contain. The first part can set a variable or, with -u, remove it.
    const std::array<std::string, 3> cases[] = {{unseen, "--data-dir free --fullscreen", "--fullscreen"},
                                                {unseen, "--data-dir", "--data-dir"},
                                                {unseen, "--data-dir free --config gone.json", "gone.json"},
                                                {unseen, "--data-dir free --native .", "--native"},
                                                {unseen, "--data-dir taken", "already running"},
                                                {"-u SDL_VIDEODRIVER", "--data-dir free", "no display"}};
    for (const auto& [display, options, reason] : cases) {
        // The relative folders and files in the options are resolved in the temporary folder,
        // hence the cd. Both output streams go into one file, which each case overwrites.
        const int status = std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY {} '{}' {} >said 2>&1",
                                                   folder, display, program, options)
                                           .c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << options;
        // The pattern has to match the whole output, so a second line or a message without the
        // program's name fails.
        EXPECT_THAT(*ReadWholeFile(TemporaryFolder() / "said"),
                    testing::MatchesRegex("brindlemoor: [^\n]*" + reason + "[^\n]*\n"))
            << options;
    }
}

}  // namespace game
