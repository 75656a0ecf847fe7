#pragma once

#include "core/game.h"
#include "core/level/chunk_type.h"

namespace engine {
class ModelRenderer;
}

namespace game {

enum class ChunkComplexityType { None, Easy, Medium, Hard };

// A piece of a level that can be laid in a row with others. It may have a ground mesh, which it measures when created.
class BaseChunk : public Component {
public:
    ChunkComplexityType GetChunkComplexityType() const { return chunkComplexityType; }
    ChunkType GetChunkType() const { return chunkType; }
    void ForceOverrideChunkType(ChunkType newChunkType) { chunkType = newChunkType; }

    ModelRenderer* GroundMeshFilter() const;
    // The ground's corners from its object, scaled but not rotated. Zero without a ground.
    Vector3 MinBoundsOffset() const { return minBoundsOffset; }
    Vector3 MaxBoundsOffset() const { return maxBoundsOffset; }
    Vector3 MeshFilterOffset() const { return meshFilterOffset; }
    // World points; these need a ground.
    Vector3 MeshPosition() const;
    Vector3 LeftDownPosition() const { return MeshPosition() + minBoundsOffset; }
    Vector3 RightUpPosition() const { return MeshPosition() + maxBoundsOffset; }

protected:
    void OnCreate() override;

private:
    Handle<ModelRenderer> groundMeshFilter;
    ChunkComplexityType chunkComplexityType = ChunkComplexityType::None;
    ChunkType chunkType = ChunkType::Game;

    Vector3 maxBoundsOffset;
    Vector3 minBoundsOffset;
    Vector3 meshFilterOffset;

    AUTHORED(BaseChunk, Component, groundMeshFilter, chunkComplexityType, chunkType);
};

}  // namespace game
