/*
 * Instantiates a row of chunks from templates, each placed by a function of the caller, and keeps
 * the middle chunks apart from the ends so that a middle one can be replaced later. Once the row
 * stands, its outer ground corners are noted and, if asked for, the grounds are merged into one
 * object that this component owns. The corners have to be read before the merge, since that
 * destroys the separate ground objects.
 */
#include "world/chunks/level_by_chunk_generator.h"

#include "core/extensions/extensions.h"
#include "engine/physics/mesh_collider.h"
#include "world/chunks/mesh_combiner.h"

namespace game {

REGISTER(LevelByChunkGenerator);

std::vector<BaseChunk*> LevelByChunkGenerator::LayChunks(const std::vector<Handle<BaseChunk>>& templates,
                                                         const PositionFunction& place, bool withEndChunk,
                                                         bool withStartChunk) {
    SceneObject& parent = chunksTransform ? *chunksTransform : Owner();
    Vector3 position = parent.Position();
    std::vector<BaseChunk*> row;
    std::vector<Handle<BaseChunk>> ends;
    activeChunksTemplates.clear();

    for (size_t i = 0; i < templates.size(); ++i) {
        BaseChunk& chunk = Instantiate(*templates[i], &parent);
        // Each position is computed from the one before, beginning with the parent's; the chunk
        // exists by now, so the function can measure it.
        position = place(position, chunk, row.empty() ? nullptr : row.back());
        chunk.Owner().SetPosition(position);
        row.push_back(&chunk);

        // With four templates and both flags, 0 and 3 are ends: the row stays 0, 1, 2, 3, while
        // the active chunks are added as 1, 2, 0, 3 and their templates as 1, 2.
        const bool isEnd = (withStartChunk && i == 0) || (withEndChunk && i + 1 == templates.size());
        (isEnd ? ends : activeChunks).emplace_back(chunk);
        if (!isEnd) activeChunksTemplates.push_back(templates[i]);
    }
    Extensions::AddRange(activeChunks, ends);
    NoteGroundCorners(row);
    if (isNeedCombineMesh) CombineGrounds(row);
    return row;
}

void LevelByChunkGenerator::NoteGroundCorners(std::span<BaseChunk* const> row) {
    if (!row.empty() && row.front()->GroundMeshFilter()) groundLeftDownPosition = row.front()->LeftDownPosition();
    // A row of one chunk sets only the left corner; the right one keeps its earlier value.
    if (row.size() > 1 && row.back()->GroundMeshFilter()) groundRightUpPosition = row.back()->RightUpPosition();
}

void LevelByChunkGenerator::CombineGrounds(std::span<BaseChunk* const> row) {
    std::vector<ModelRenderer*> grounds;
    for (const BaseChunk* chunk : row) {
        if (ModelRenderer* ground = chunk->GroundMeshFilter()) grounds.push_back(ground);
    }
    if (grounds.empty()) return;

    resultGround = SceneObject::Create("ResultGround", &Owner());
    // The combined vertices are already in world space, so any other placement would shift them a
    // second time.
    resultGround->SetPositionAndRotation(ZERO, NO_ROTATION);
    resultGround->SetLayer(grounds.front()->Owner().Layer());

    std::vector<Handle<Material>> materials;
    resultMesh = MeshCombiner::CombineMeshes(grounds, true, materials);
    auto& renderer = resultGround->AddComponent<ModelRenderer>();
    // The renderer and the collider get a bare pointer; resultMesh keeps the ownership.
    renderer.SetMesh(resultMesh.get());
    renderer.SetSharedMaterials(materials);
    if (isNeedAddMeshCollider) resultGround->AddComponent<MeshCollider>().SetMesh(resultMesh.get());
}

void LevelByChunkGenerator::ResetGenerator() {
    if (isNeedDestroyAfterReset) Extensions::DestroyAllFromScene(activeChunks);
    Destroy(resultGround.Get());
}

BaseChunk& LevelByChunkGenerator::ResetChunk(int index) {
    // Only middle chunks have a template here, so the index of an end makes at() throw before
    // anything is destroyed.
    const BaseChunk& chunkTemplate = *activeChunksTemplates.at(index);
    Handle<BaseChunk>& chunk = activeChunks.at(index);
    DestroyOwner(chunk);
    chunk = Instantiate(chunkTemplate, chunk->Owner().Position(), NO_ROTATION, &Owner());
    return *chunk;
}

}  // namespace game
