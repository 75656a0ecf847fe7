#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace engine {
class AnimationController;
}

namespace game {

// Another pace for the player and another density of food, while its remote switch is on.
class NewDynamicChunkComponent : public BaseChunkComponent {
public:
    float spawnThreshold = 0.f;
    float speed = 0.f;
    float rotationSpeed = 0.f;
    Handle<AnimationController> animatorController;
    float sizeOfGrid = 0.f;
    float size = 0.f;

    void Validate(Faults& faults) const override;

    AUTHORED(NewDynamicChunkComponent, BaseChunkComponent, spawnThreshold, speed, rotationSpeed, animatorController,
             sizeOfGrid, size);
};

}  // namespace game
