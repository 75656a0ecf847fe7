/*
 * Checks the authored pace and grid: sizes and speeds must be above 0, while a spawnThreshold of 0
 * passes.
 */
#include "world/chunks/components/new_dynamic_chunk_component.h"

namespace game {

REGISTER(NewDynamicChunkComponent);

void NewDynamicChunkComponent::Validate(Faults& faults) const {
    faults.Require(size > 0.f && sizeOfGrid > 0.f, "size and sizeOfGrid must be above 0");
    faults.Require(speed > 0.f && rotationSpeed > 0.f, "speed and rotationSpeed must be above 0");
}

}  // namespace game
