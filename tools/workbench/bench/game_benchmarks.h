// Benchmarks of the real game. Each starts and quits the game itself.
#pragma once

#include "engine/loop/application.h"

namespace workbench {

// Each chunk of the road, played by the bot: frame times from the level's start, draw calls and triangles.
void RunLevelsBenchmark(const engine::ApplicationSettings& settings);
// The process's start to the splash's first frame, and the slowest level to build.
void RunStartBenchmark(const engine::ApplicationSettings& settings);
// A busy level on the rasteriser.
void RunRenderBenchmark(const engine::ApplicationSettings& settings);
// Two hours of play by the bot, with what is alive each time it leaves the board.
void RunSoakBenchmark(const engine::ApplicationSettings& settings);

}  // namespace workbench
