#include "world/terrain/terrain_chunks_info.h"

#include "core/extensions/extensions.h"
#include "core/loading/template_loader.h"
#include "world/terrain/ground_chunk.h"

namespace game {

bool TerrainChunksInfo::Equals(const TerrainChunksInfo& other) const {
    return chunkWidth == other.chunkWidth && terrainChunkPaths == other.terrainChunkPaths;
}

bool TerrainChunksInfo::IsSubset(const TerrainChunksInfo& other) const {
    return std::ranges::mismatch(terrainChunkPaths, other.terrainChunkPaths).in1 == terrainChunkPaths.end();
}

std::vector<PregeneratedGroundChunk> TerrainChunksInfo::PregeneratedChunks() const {
    if (!isNeedPregeneratedGroundChunk) return {};
    std::vector<PregeneratedGroundChunk> tiles{{pregeneratedGroundChunkPath, pregeneratedGroundChunkPosition}};
    if (hasExtraChunks) Extensions::AddRange(tiles, extraChunks);
    return tiles;
}

void TerrainChunksInfo::Validate(Faults& faults) const {
    const auto requireTile = [&faults](const std::string& path) {
        faults.Require(TemplateLoader::LoadObject<GroundChunk>(path) != nullptr, "no ground tile at \"" + path + "\"");
    };
    faults.Require(chunkWidth > 0, "chunkWidth must be above 0");
    faults.Require(!terrainChunkPaths.empty(), "terrainChunkPaths must name a tile");
    for (const std::string& path : terrainChunkPaths) {
        requireTile(path);
        faults.Require(std::ranges::count(terrainChunkPaths, path) == 1, "\"" + path + "\" is listed twice");
    }
    for (const PregeneratedGroundChunk& tile : PregeneratedChunks()) requireTile(tile.chunkPath);
}

}  // namespace game
