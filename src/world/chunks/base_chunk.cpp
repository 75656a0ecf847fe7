/*
 * Measures the ground mesh once, at creation, so that the chunk's corners can later be had by
 * adding the stored offsets to the mesh's current position.
 */
#include "world/chunks/base_chunk.h"

#include "engine/render/model_renderer.h"

namespace game {

REGISTER(BaseChunk);

void BaseChunk::OnCreate() {
    if (!groundMeshFilter || !groundMeshFilter->SharedMesh()) return;
    const SceneObject& ground = groundMeshFilter->Owner();
    const Bounds bounds = groundMeshFilter->SharedMesh()->LocalBounds();
    // With a local minimum of -5 and a world scale of 2 the offset is -10, so ground standing at
    // 30 begins at 20.
    minBoundsOffset = bounds.Min() * ground.WorldScale();
    maxBoundsOffset = bounds.Max() * ground.WorldScale();
    meshFilterOffset = ground.LocalPosition();
}

ModelRenderer* BaseChunk::GroundMeshFilter() const {
    return groundMeshFilter;
}

Vector3 BaseChunk::MeshPosition() const {
    return groundMeshFilter->Owner().Position();
}

}  // namespace game
