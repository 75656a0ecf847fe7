#pragma once

#include "core/game.h"
#include "meta/museum/storage/super_creature_saved_data.h"

namespace game {

// Loads, caches and saves the super creatures' parts.
class SuperCreatureStorage {
public:
    // The same record every time, until ClearDictionary().
    static std::shared_ptr<SuperCreatureSavedData> GetSuperCreatureSavedData(EvolutionState superCreatureState);
    static void SaveSuperCreatureData(const SuperCreatureSavedData& savedData);
    // For after the store was changed behind this class's back.
    static void ClearDictionary() { cachedSuperCreaturesData->clear(); }

    static std::string GetKeyForSave(EvolutionState state);
    static std::string SuperCreatureNameByEvolutionState(EvolutionState state);

private:
    static constexpr std::string_view SAVED_CREATURE_PREFIX = "super_creature_";

    static inline Global<std::map<EvolutionState, std::shared_ptr<SuperCreatureSavedData>>> cachedSuperCreaturesData;
};

}  // namespace game
