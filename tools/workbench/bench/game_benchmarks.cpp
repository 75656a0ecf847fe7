/*
 * Measures the real game while the bot plays it or a level starts, and prints the figures as JSON
 * lines. Three of the benchmarks stage single road levels, and the soak run boots the ordinary
 * game and plays on. Each run ends with Application::Quit, since the next Stage or Start needs a
 * game that is not running. FrameMeter gathers figures until TakeStats is called, so a call whose
 * result is dropped marks the start of a measurement.
 */
#include "workbench/bench/game_benchmarks.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/level/level_manager.h"
#include "engine/render/rendering.h"
#include "engine/tween/tweens.h"
#include "harness/bot/bot.h"
#include "harness/gallery/road_level.h"

namespace workbench {

using namespace harness;

namespace {

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Rounds to whole microseconds before converting: 1234.567 microseconds become 1235, then
    // 1.235 ms.
    return std::round(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count()) /
           1e3;
}

// What the content cache holds: it grows with each world seen for the first time, and only then.
int LoadedAssets() {
    int count = 0;
    Resources::ForEachAsset([&count](const Asset&, const std::string&) { ++count; });
    return count;
}

double ResidentMegabytes() {
    double pages = 0.0;
    // The first number in statm is the total size and the second the resident one, both in pages.
    // Reading twice into one variable keeps the second.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // Megabytes of a million bytes, to one decimal: 50000 pages of 4096 bytes give 2048, then
    // 204.8.
    return std::round(pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e5) / 10.0;
}

void PrintFigures(const Json& figures) {
    fmt::print("{}\n", DumpJson(figures));
    // Sends each line out at once even into a pipe, where output would otherwise wait for a full
    // buffer.
    std::fflush(stdout);
}

// Another copy of this program, timed until it has answered its first frame.
double ColdStartMilliseconds() {
    // The process id is written out because /proc/self in the shell's command would no longer mean
    // this program.
    const std::string command = fmt::format("echo step 1 | /proc/{}/exe drive", getpid());
    FILE* answers = nullptr;
    const double milliseconds = MillisecondsOf([&] {
        answers = popen(command.c_str(), "r");
        // fgetc waits for the first byte of the answer, which is where the timing ends. The time
        // includes the start of the shell.
        if (!answers || std::fgetc(answers) == EOF) throw std::runtime_error("cannot start a second workbench");
    });
    while (std::fgetc(answers) != EOF) continue;
    // The output has been read to its end, so the child is not held up by a full pipe while pclose
    // waits for it to exit.
    pclose(answers);
    return milliseconds;
}

}  // namespace

void RunLevelsBenchmark(const ApplicationSettings& settings) {
    for (const RoadLevel& level : RoadLevel::All()) {
        level.Stage(settings);
        FrameMeter frames;
        frames.StepSeconds(1.f);
        // Leaves the first second after the boot out of the figures.
        frames.TakeStats();
        const Bot::LevelResult result = Bot(frames).PlayLevel(150.f);
        Json figures{{"name", "levels"}, {"level", level.Name()}};
        MergeJson(figures, Json::parse(ToJson(result)));
        MergeJson(figures, frames.TakeStats());
        Application::Quit();
        PrintFigures(figures);
    }
}

void RunStartBenchmark(const ApplicationSettings& settings) {
    // The cold start is timed here, before this process starts a game of its own.
    Json figures{{"name", "start"}, {"firstFrameMs", ColdStartMilliseconds()}, {"slowestLevelMs", 0.0}};
    for (const RoadLevel& level : RoadLevel::All()) {
        level.Stage(settings);
        // Stage boots the level without stepping it, so this times the very first frame.
        const double milliseconds = MillisecondsOf([] { FrameMeter().Step(); });
        if (milliseconds > figures["slowestLevelMs"]) {
            figures["slowestLevelMs"] = milliseconds;
            figures["slowestLevel"] = level.Name();
        }
        Application::Quit();
    }
    PrintFigures(figures);
}

void RunRenderBenchmark(const ApplicationSettings& settings) {
    static constexpr int PICTURES = 120;
    RoadLevel{EvolutionState::Dino, 2}.Stage(settings);
    FrameMeter frames;
    // Eight seconds of play get the level going, and one capture is made ahead of the timing so
    // that the first one is not counted.
    Bot(frames).PlayLevel(8.f);
    Rendering::CaptureScreen();
    frames.TakeStats();
    const double milliseconds = MillisecondsOf([&frames] {
        for (int picture = 0; picture < PICTURES; ++picture) {
            frames.Step();
            Rendering::CaptureScreen();
        }
    });
    const Json stats = frames.TakeStats();
    Application::Quit();
    // The rate is rounded to one decimal: 120 pictures in 2000 ms give 600, then 60.0.
    PrintFigures({{"name", "render"},
                  {"fps", std::round(PICTURES * 1e4 / milliseconds) / 10.0},
                  {"drawCalls", stats["drawCalls"]},
                  {"triangles", stats["triangles"]}});
}

void RunSoakBenchmark(const ApplicationSettings& settings) {
    static constexpr float SECONDS = 2.f * 3600.f;
    Application::Start(settings);
    Application::Boot();
    FrameMeter frames;
    Bot bot(frames);
    int lap = 0;
    LevelManager::OnLevelStarted.Add(&bot, [&] {
        // Tests the count before raising it, so lines are printed for laps 1, 11, 21 and so on.
        if (lap++ % 10 != 0) return;
        PrintFigures({{"name", "soak"},
                      {"lap", lap},
                      {"seconds", std::round(Time::RealNow())},
                      {"residentMb", ResidentMegabytes()},
                      {"assets", LoadedAssets()},
                      {"objects", frames.TakeStats()["objects"]},
                      {"tweens", Tweens::Count()},
                      {"subscriptions", EventBase::SubscriptionCount()},
                      {"errors", Log::ErrorCount()}});
    });
    bot.PlayGame(SECONDS);
    PrintFigures({{"name", "soak"}, {"laps", lap}, {"residentMb", ResidentMegabytes()}, {"errors", Log::ErrorCount()}});
    Application::Quit();
}

}  // namespace workbench
