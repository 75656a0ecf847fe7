#pragma once

#include "core/game.h"

namespace game {

class GroundChunk;

// An instance and the template that it was made from.
struct PooledObject {
    Handle<SceneObject> sceneObject;
    Handle<SceneObject> templateObject;
};

// One laid tile.
struct ChunkGroundObject {
    PooledObject pooledObject;
    Handle<GroundChunk> groundChunk;
};

}  // namespace game
