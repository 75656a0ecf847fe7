#pragma once

#include "core/game.h"
#include "core/modes/bonus/bonus_level_by_chunk_info.h"
#include "core/singletons/data_asset_singleton.h"
#include "world/keys/key_spawn_info_by_level.h"

namespace game {

class SuperCreatureMiniWorldBackground;

// One exhibit of the museum.
struct SuperCreatureMetaInfo {
    EvolutionState superCreatureState = EvolutionState::None;
    Handle<SuperCreatureMiniWorldBackground> superCreatureRoomBackgroundTemplate;
    bool isComingSoon = false;

    RECORD(superCreatureState, superCreatureRoomBackgroundTemplate, isComingSoon);
};

// The remote form of a list of resource paths.
struct SerializedStringCollections {
    std::vector<std::string> value;

    RECORD(value);
};

// What lies along the road besides its levels: bonus levels, chest keys and the museum's super creatures.
class GameMetaInfo : public DataAssetSingleton<GameMetaInfo> {
public:
    std::vector<BonusLevelByStages> bonusLevelInfoByStages;

    const std::vector<BonusLevelByStages>& BonusLevelInfoByStages() const { return bonusLevelInfoByStages; }
    // The world behind the museum's two dark edge cards.
    SuperCreatureMiniWorldBackground* DefaultMiniWorldTemplate() const;
    // In museum order.
    const std::vector<SuperCreatureMetaInfo>& SuperCreaturesInfos() const { return superCreaturesInfos; }
    bool IsCreatureComingSoon(EvolutionState state) const;
    int GetCreatureMetaInfoIndex(EvolutionState state) const;  // -1 for a state that is no exhibit

    // None for a chunk that carries no key. The remote configuration may narrow the authored list.
    std::optional<KeySpawnInfoByLevel> GetKeySpawnInfo(const CreatureChunk* chunkTemplate) const;

private:
    std::vector<KeySpawnInfoByLevel> SelectChunksWithKey() const;

    std::vector<KeySpawnInfoByLevel> chunksWithKey;
    Handle<SuperCreatureMiniWorldBackground> defaultMiniWorldTemplate;
    std::vector<SuperCreatureMetaInfo> superCreaturesInfos;

    mutable std::vector<KeySpawnInfoByLevel> currentChunksWithKey;

    AUTHORED(GameMetaInfo, Asset, bonusLevelInfoByStages, chunksWithKey, defaultMiniWorldTemplate, superCreaturesInfos);
};

}  // namespace game
