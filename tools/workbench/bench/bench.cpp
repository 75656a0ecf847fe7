/*
 * Finds benchmarks by name in a table and runs them. Every name is checked before anything runs,
 * so one unknown name ends the call with 1 and a message on stderr instead of stopping halfway
 * through a long run.
 */
#include "workbench/bench/bench.h"

#include <fmt/format.h>

#include <algorithm>

#include "workbench/bench/crowd_benchmark.h"
#include "workbench/bench/game_benchmarks.h"

namespace workbench {
namespace {

struct Benchmark {
    std::string_view name;
    void (*run)(const engine::ApplicationSettings& settings);
};

constexpr Benchmark BENCHMARKS[] = {
    {"levels", RunLevelsBenchmark}, {"crowd", RunCrowdBenchmark}, {"start", RunStartBenchmark},
    {"render", RunRenderBenchmark}, {"soak", RunSoakBenchmark},
};

}  // namespace

int RunBenchmarks(std::span<const std::string> names, const engine::ApplicationSettings& settings) {
    for (const std::string& name : names) {
        if (std::ranges::count(BENCHMARKS, name, &Benchmark::name) > 0) continue;
        fmt::print(stderr, "There is no benchmark named \"{}\"\n", name);
        return 1;
    }
    // Goes through the table rather than the names, so the table sets the order and a repeated
    // name runs once: soak, crowd, crowd runs crowd and then soak.
    for (const Benchmark& benchmark : BENCHMARKS) {
        if (names.empty() || std::ranges::count(names, benchmark.name) > 0) benchmark.run(settings);
    }
    return 0;
}

}  // namespace workbench
