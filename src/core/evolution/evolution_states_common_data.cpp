/*
 * Finds a stage's interface pictures in the shared asset, and gives null both when the asset is
 * absent and when the stage has no entry.
 */
#include "core/evolution/evolution_states_common_data.h"

#include "core/extensions/lists.h"

namespace game {

REGISTER(EvolutionStatesCommonData);

const EvolutionStateData* EvolutionStatesCommonData::GetData(EvolutionState state) {
    const EvolutionStatesCommonData* data = Instance();
    return data ? Extensions::ValueOrNone(data->evolutionStateData, state) : nullptr;
}

}  // namespace game
