/*
 * Checks that a game killed at a random moment leaves a save equal to its store at the end of some
 * frame. The test forks a child that plays with a bot and notes a hash of its store in shared
 * memory after each frame in which the store changed. The parent kills the child, opens the same
 * folder and looks up the hash of what it finds. The notes must therefore be mapped before the
 * fork and read for the verdict after the child has gone.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/progress/progress_manager.h"
#include "journeys/trials/trial_test.h"

namespace game {

namespace {

using RealClock = std::chrono::steady_clock;

size_t HashOfStore() {
    size_t hash = 0;
    for (const auto& [key, value] : Store::All()) {
        // The + 1 lets an entry count even if the product of its hashes is 0: one such entry gives
        // 1, two give 32.
        hash = hash * 31 + std::hash<std::string>()(key) * std::hash<Store::Value>()(value) + 1;
    }
    return hash;
}

// What the store held at the ends of the frames of another process, in memory that outlives that process.
class FrameEnds {
public:
    FrameEnds()
        : shared(static_cast<Shared*>(
              mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
    ~FrameEnds() { munmap(shared, sizeof(Shared)); }

    void Note() {
        const size_t hash = HashOfStore();
        const size_t count = shared->count;
        // A run of equal frames keeps the time of its first one, so `since` tells when a state
        // began.
        if (count > 0 && shared->states[count - 1].hash == hash) return;
        // The count is raised only after the entry is filled, so a kill between the two steps
        // leaves no half-written state in the list.
        shared->states.at(count) = {hash, RealClock::now()};
        shared->count = count + 1;
    }
    size_t Count() const { return shared->count; }

    // For how long before `now` the state that the store holds had been out of date. None when no frame ended in it.
    std::optional<std::chrono::milliseconds> AgeOfStore(RealClock::time_point now) const {
        const size_t hash = HashOfStore();
        RealClock::time_point outdated = now;
        // With A noted at 100, B at 250 and `now` at 400, a store holding A passes B first and is
        // 400 - 250 = 150 behind. A match with the newest state gives 0.
        for (size_t i = Count(); i-- > 0; outdated = std::min(now, shared->states[i].since)) {
            if (shared->states[i].hash == hash) return std::chrono::ceil<std::chrono::milliseconds>(now - outdated);
        }
        return std::nullopt;
    }

private:
    struct Shared {
        struct State {
            size_t hash;
            RealClock::time_point since;
        };
        std::atomic<size_t> count;
        std::array<State, 100'000> states;
    };

    Shared* shared;
};

}  // namespace

class KilledGame : public TrialTest {
protected:
    [[noreturn]] void PlayUntilKilled(FrameEnds& ends) {
        Application::Start({.dataFolder = TemporaryFolder(), .seed = dice.Next()});
        Log::OnMessage.Add(this, [](LogLevel level, const std::string&) {
            // A normal exit is how the child reports an error, since the parent accepts only death
            // by SIGKILL.
            if (IsError(level)) _exit(EXIT_FAILURE);
        });
        // Noted before the boot, because the parent waits for a first state and the kill may come
        // before any frame ends.
        ends.Note();
        harness::FrameMeter::OnFrameEnded.Add(this, [&ends] { ends.Note(); });
        Application::Boot();
        harness::Bot(frames).PlayGame(24.f * 3600.f, [] { return false; });
        _exit(EXIT_FAILURE);
    }
};

// The bot plays as fast as it can, so a second holds a level or two.
TEST_F(KilledGame, StartsAgainAsItWasAtTheEndOfSomeFrame) {
    const std::filesystem::path folder = TemporaryFolder();
    std::chrono::milliseconds oldest{};
    for (int round = 0; round < TrialRounds(5); ++round) {
        Application::Quit();
        FrameEnds ends;
        const std::chrono::milliseconds life(dice.Range(0, 1500));
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayUntilKilled(ends);
        while (ends.Count() == 0 && waitpid(game, nullptr, WNOHANG) == 0) std::this_thread::yield();
        std::this_thread::sleep_for(life);
        const RealClock::time_point death = RealClock::now();
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself in round " << round;

        Application::Start({.dataFolder = folder});
        const auto age = ends.AgeOfStore(death);
        ASSERT_TRUE(age) << "round " << round << " left " << Drive("saved");
        oldest = std::max(oldest, *age);
    }
    EXPECT_FALSE(Store::All().empty());
    fmt::print("The oldest save was {} ms behind; {} levels were won.\n", oldest.count(),
               ProgressManager::SummaryLastCompletedLevel());
    Application::Boot();
    EXPECT_TRUE(CanPlayOn());
}

}  // namespace game
