/*
 * Keeps one shared record for each evolution state, read from CustomPrefs when first asked for.
 * Callers change that record in place, and SaveSuperCreatureData writes it back under a key built
 * from its state.
 */
#include "meta/museum/storage/super_creature_storage.h"

#include "core/extensions/strings.h"
#include "core/progress/custom_prefs.h"

namespace game {

std::shared_ptr<SuperCreatureSavedData> SuperCreatureStorage::GetSuperCreatureSavedData(
    EvolutionState superCreatureState) {
    auto& record = (*cachedSuperCreaturesData)[superCreatureState];
    if (!record) {
        record = std::make_shared<SuperCreatureSavedData>(
            CustomPrefs::GetObjectValue<SuperCreatureSavedData>(GetKeyForSave(superCreatureState)));
        // The state is not stored but makes the key on saving. Left at None, every creature's
        // parts would be written to the same entry.
        record->CreatureState = superCreatureState;
    }
    return record;
}

void SuperCreatureStorage::SaveSuperCreatureData(const SuperCreatureSavedData& savedData) {
    CustomPrefs::SetObjectValue(GetKeyForSave(savedData.CreatureState), savedData);
}

std::string SuperCreatureStorage::GetKeyForSave(EvolutionState state) {
    return std::string(SAVED_CREATURE_PREFIX) + SuperCreatureNameByEvolutionState(state);
}

std::string SuperCreatureStorage::SuperCreatureNameByEvolutionState(EvolutionState state) {
    return Extensions::ToSnakeCase(EnumName(state));
}

}  // namespace game
