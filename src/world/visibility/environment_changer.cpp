/*
 * Trades a renderer's shared materials for the stored set, keeping the old ones for the next call.
 */
#include "world/visibility/environment_changer.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

REGISTER(EnvironmentChanger);

void EnvironmentChanger::Change() {
    renderer->SetSharedMaterials(std::exchange(materials, renderer->SharedMaterials()));
    OnChange.Raise();
}

}  // namespace game
