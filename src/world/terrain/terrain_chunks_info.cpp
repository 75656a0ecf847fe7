/*
 * Compares the tile sets of two levels, gathers the pre-placed tiles and checks that a set can be
 * laid. Validation loads every named tile, since what a tile holds decides where it may be used.
 */
#include "world/terrain/terrain_chunks_info.h"

#include "core/extensions/extensions.h"
#include "core/loading/template_loader.h"
#include "world/controllers/wood/chopping_tree_controller.h"
#include "world/controllers/wood/delivery_controller.h"
#include "world/terrain/ground_chunk.h"

namespace game {

// The order of the paths counts: the same tiles listed differently make another map.
bool TerrainChunksInfo::Equals(const TerrainChunksInfo& other) const {
    return chunkWidth == other.chunkWidth && terrainChunkPaths == other.terrainChunkPaths;
}

bool TerrainChunksInfo::IsSubset(const TerrainChunksInfo& other) const {
    // True when the comparison gets through all of these paths: {A, B} fits {A, B, C}, but {B, A}
    // does not. An empty list fits any other.
    return std::ranges::mismatch(terrainChunkPaths, other.terrainChunkPaths).in1 == terrainChunkPaths.end();
}

std::vector<PregeneratedGroundChunk> TerrainChunksInfo::PregeneratedChunks() const {
    // This switch governs the extra tiles too, whatever hasExtraChunks says.
    if (!isNeedPregeneratedGroundChunk) return {};
    std::vector<PregeneratedGroundChunk> tiles{{pregeneratedGroundChunkPath, pregeneratedGroundChunkPosition}};
    if (hasExtraChunks) Extensions::AddRange(tiles, extraChunks);
    return tiles;
}

namespace {

// A delivery or a chopped tree stays as it was left: a pooled tile would bring it back spent.
bool HoldsSpentPlaces(const GroundChunk* tile) {
    // A tile that can't be loaded passes here, so requireTile() alone reports it.
    if (!tile) return false;
    return tile->Owner().GetComponentInChildren<DeliveryController>(Include::Inactive) ||
           tile->Owner().GetComponentInChildren<ChoppingTreeController>(Include::Inactive);
}

}  // namespace

void TerrainChunksInfo::Validate(Faults& faults) const {
    const auto requireTile = [&faults](const std::string& path) {
        faults.Require(TemplateLoader::LoadObject<GroundChunk>(path) != nullptr, "no ground tile at \"" + path + "\"");
    };
    const auto requireNoSpentPlaces = [&faults](const std::string& path, bool isAllowed) {
        faults.Require(
            isAllowed || !HoldsSpentPlaces(TemplateLoader::LoadObject<GroundChunk>(path)),
            "\"" + path + "\" holds a delivery or a chopping tree, which only an absolute pre-placed tile may");
    };
    faults.Require(chunkWidth > 0, "chunkWidth must be above 0");
    faults.Require(!terrainChunkPaths.empty(), "terrainChunkPaths must name a tile");
    for (const std::string& path : terrainChunkPaths) {
        requireTile(path);
        // A path listed twice is reported at both of its places.
        faults.Require(std::ranges::count(terrainChunkPaths, path) == 1, "\"" + path + "\" is listed twice");
        requireNoSpentPlaces(path, false);
    }
    for (const PregeneratedGroundChunk& tile : PregeneratedChunks()) {
        requireTile(tile.chunkPath);
        requireNoSpentPlaces(tile.chunkPath, isPositionAbsolute);
    }
}

}  // namespace game
