#pragma once

#include "core/game.h"

namespace game {

struct PregeneratedGroundChunk {
    std::string chunkPath;
    Vector2Int position;

    RECORD(chunkPath, position);
};

// The tiles that a level's ground is made of, and those that stand at fixed places in it.
struct TerrainChunksInfo {
    std::vector<std::string> terrainChunkPaths;
    int chunkWidth = 0;
    bool isNeedPregeneratedGroundChunk = false;
    std::string pregeneratedGroundChunkPath;
    Vector2Int pregeneratedGroundChunkPosition;
    bool isPositionAbsolute = false;  // otherwise counted from the player's tile
    bool hasExtraChunks = false;
    std::vector<PregeneratedGroundChunk> extraChunks;

    // Whether both lay the same endless ground, whatever is pre-placed in it.
    bool Equals(const TerrainChunksInfo& other) const;
    // Whether the other's paths begin with these.
    bool IsSubset(const TerrainChunksInfo& other) const;
    // The main pre-placed tile and the extra ones, as far as they are switched on.
    std::vector<PregeneratedGroundChunk> PregeneratedChunks() const;
    void Validate(Faults& faults) const;

    RECORD(terrainChunkPaths, chunkWidth, isNeedPregeneratedGroundChunk, pregeneratedGroundChunkPath,
           pregeneratedGroundChunkPosition, isPositionAbsolute, hasExtraChunks, extraChunks);
};

}  // namespace game
