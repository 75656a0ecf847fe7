/*
 * Answers which chunks carry a key and where a state stands among the museum's exhibits. The key
 * list is the authored one filtered by remote paths, worked out on the first lookup and then
 * reused.
 */
#include "meta/evolution/states/game_meta_info.h"

#include "core/config/json_helper.h"
#include "core/loading/template_loader.h"
#include "meta/museum/mini_worlds/super_creature_mini_world_background.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(GameMetaInfo);

SuperCreatureMiniWorldBackground* GameMetaInfo::DefaultMiniWorldTemplate() const {
    return defaultMiniWorldTemplate;
}

bool GameMetaInfo::IsCreatureComingSoon(EvolutionState state) const {
    const int index = GetCreatureMetaInfoIndex(state);
    // The index is tested first, as -1 must not reach the vector.
    return index >= 0 && superCreaturesInfos[index].isComingSoon;
}

int GameMetaInfo::GetCreatureMetaInfoIndex(EvolutionState state) const {
    const auto found = std::ranges::find(superCreaturesInfos, state, &SuperCreatureMetaInfo::superCreatureState);
    return found == superCreaturesInfos.end() ? -1 : static_cast<int>(found - superCreaturesInfos.begin());
}

std::optional<KeySpawnInfoByLevel> GameMetaInfo::GetKeySpawnInfo(const CreatureChunk* chunkTemplate) const {
    if (!AbTestController::IsSuperCreatureAvailable()) return std::nullopt;
    if (currentChunksWithKey.empty()) currentChunksWithKey = SelectChunksWithKey();
    for (const KeySpawnInfoByLevel& info : currentChunksWithKey) {
        // Templates are compared by address, so an instantiated chunk would not match.
        if (info.chunk.Get() == chunkTemplate) return info;
    }
    return std::nullopt;
}

std::vector<KeySpawnInfoByLevel> GameMetaInfo::SelectChunksWithKey() const {
    std::vector<KeySpawnInfoByLevel> selected = chunksWithKey;
    const auto paths = JsonHelper::GetFromJson<SerializedStringCollections>(AbTestController::ChunksWithKey());
    // Without a remote list the authored one stands whole. A remote list that is present but empty
    // removes everything, since none_of is true for an empty range.
    if (!paths) return selected;
    std::erase_if(selected, [&paths](const KeySpawnInfoByLevel& info) {
        return std::ranges::none_of(paths->value, [&info](const std::string& path) {
            return TemplateLoader::LoadObject<CreatureChunk>(path) == info.chunk.Get();
        });
    });
    return selected;
}

}  // namespace game
