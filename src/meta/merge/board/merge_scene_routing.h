#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace game {

class UnitRoad;

inline constexpr std::string_view MERGE_SCENE_NAME = "MergeScene";
inline constexpr std::string_view SAMPLE_SCENE_NAME = "SampleScene";  // where levels are played
inline constexpr std::string_view INTRO_SCENE_NAME = "IntroScene";
inline constexpr std::string_view DNA_SCENE_NAME = "DnaMergeScene";

// Where a player who arrives at the board has to go first.
class MergeSceneRouting {
public:
    // Asks for the intro, the DNA scene or the very first level when one of them is due.
    static void Route(const UnitRoad& road, bool shouldShowSampleScene);
    // Starts the evolution cutscene that the game was closed in. True when it is being loaded.
    static bool TryResumeCutscene(const UnitRoad& road);
    // Leaves the board for the cutscene between two states, or builds it anew when they have none.
    static void ShowEvolution(EvolutionState from, EvolutionState to);
    static void ReloadGameScene();
    // What the play buttons do.
    static void PlayLevel();
};

}  // namespace game
