#pragma once

#include <string>
#include <vector>

#include "core/evolution/evolution_state.h"
#include "engine/loop/application.h"

namespace harness {

// One chunk of the road, to be played by itself.
struct RoadLevel {
    game::EvolutionState state;
    int chunkIndex = 0;

    std::string Name() const;  // "Fish_2"
    // Starts the game, which must not be running, in this level as a player who came along the road would find it.
    void Stage(engine::ApplicationSettings settings) const;
    // Stores the progress of that player, for a game about to boot.
    void SaveProgress() const;

    // In the order of the road. The game must not be running.
    static std::vector<RoadLevel> All();
};

}  // namespace harness
