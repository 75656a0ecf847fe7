#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

// Its presence turns the camera's depth effect on for the level.
class EnableCameraDepthChunkComponent : public BaseChunkComponent {
    AUTHORED(EnableCameraDepthChunkComponent, BaseChunkComponent);
};

}  // namespace game
