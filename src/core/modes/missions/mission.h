#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace engine {
class Sprite;
}

namespace game {

class EnemyCreature;

// A side task of a level: eat a special creature for a reward. Whether it was offered and completed is saved.
struct Mission {
    enum class MissionType { None, Eat };

    // What the mission popup shows.
    struct ViewModel {
        enum class State { None, Incomplete, Complete, ShowCompletion };

        State state = State::None;
        Handle<Sprite> sprite;
        std::string descriptionKey;
    };

    static constexpr std::string_view IS_USED_FORMAT_KEY = "{0}_used";
    static constexpr std::string_view IS_COMPLETED_FORMAT_KEY = "{0}_completed";

    bool IsUsed() const;
    void SetIsUsed(bool isUsed) const;
    bool IsCompleted() const;
    void SetIsCompleted(bool isCompleted) const;
    ViewModel GetView(std::optional<ViewModel::State> forcedState = {}) const;

    // Whether missions pay coins, not DNA; and how many of them this one pays.
    static bool PaysCoins();
    int Reward() const;

    MissionType type = MissionType::None;
    bool isOverridingReward = false;
    int dnkReward = 0;
    int coinsReward = 0;
    Handle<Sprite> sprite;
    std::string descriptionKey;  // also the stem of its saved keys, so no two missions share one
    Handle<EnemyCreature> specialCreatureTemplate;
    float spawnChance = 0.f;
    int spawnRangeInAreas = 0;
    float spawnSpecialCreatureDelay = 0.f;  // seconds
    int maxSpecialCreatureOnScene = 1;
    int regenerateCreaturesChunkDistance = 8;

    RECORD(type, isOverridingReward, dnkReward, coinsReward, sprite, descriptionKey, specialCreatureTemplate,
           spawnChance, spawnRangeInAreas, spawnSpecialCreatureDelay, maxSpecialCreatureOnScene,
           regenerateCreaturesChunkDistance);
};

struct MissionList {
    std::vector<Mission> missions;

    RECORD(missions);
};

using StageToMissions = std::map<EvolutionState, MissionList>;

}  // namespace game
