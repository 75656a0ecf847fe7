#pragma once

#include <span>

#include "core/game.h"
#include "engine/render/mesh.h"
#include "world/chunks/base_chunk.h"

namespace game {

// Lays chunks in a row, and can combine their grounds into one object.
class LevelByChunkGenerator : public Component {
public:
    // The world position of a new chunk. The first chunk has no previous one.
    using PositionFunction =
        std::function<Vector3(Vector3 previousPosition, BaseChunk& chunk, BaseChunk* previousChunk)>;

    // The instances, in the order of their templates. The flags say that the last and the first are the row's ends.
    template <class T>
    std::vector<T*> GenerateChunks(const std::vector<Handle<BaseChunk>>& chunksTemplates,
                                   const PositionFunction& changePositionByChunks, bool withEndChunk,
                                   bool withStartChunk) {
        std::vector<T*> result;
        for (BaseChunk* chunk : LayChunks(chunksTemplates, changePositionByChunks, withEndChunk, withStartChunk)) {
            result.push_back(dynamic_cast<T*>(chunk));
        }
        return result;
    }
    void ResetGenerator();
    // Replaces one of the middle chunks by a new instance.
    BaseChunk& ResetChunk(int index);

    SceneObject* ResultGround() const { return resultGround; }
    // The middle chunks, then the ends.
    const std::vector<Handle<BaseChunk>>& ActiveChunks() const { return activeChunks; }
    Vector3 GroundLeftDownPosition() const { return groundLeftDownPosition; }
    Vector3 GroundRightUpPosition() const { return groundRightUpPosition; }

private:
    std::vector<BaseChunk*> LayChunks(const std::vector<Handle<BaseChunk>>& templates, const PositionFunction& place,
                                      bool withEndChunk, bool withStartChunk);
    void NoteGroundCorners(std::span<BaseChunk* const> row);
    void CombineGrounds(std::span<BaseChunk* const> row);

    Handle<SceneObject> chunksTransform;
    bool isNeedDestroyAfterReset = true;
    bool isNeedCombineMesh = false;
    bool isNeedAddMeshCollider = false;

    Handle<SceneObject> resultGround;
    std::unique_ptr<Mesh> resultMesh;
    std::vector<Handle<BaseChunk>> activeChunks;
    std::vector<Handle<BaseChunk>> activeChunksTemplates;
    Vector3 groundLeftDownPosition;
    Vector3 groundRightUpPosition;

    AUTHORED(LevelByChunkGenerator, Component, chunksTransform, isNeedDestroyAfterReset, isNeedCombineMesh,
             isNeedAddMeshCollider);
};

}  // namespace game
