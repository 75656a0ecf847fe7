/*
 * Swaps mesh and materials together for those listed under a chest type. An icon may be dressed
 * again whenever its controller takes it from the pool.
 */
#include "interface/hud/flights/chest_coin_animation.h"

#include "core/extensions/lists.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"

namespace game {

REGISTER(ChestCoinAnimation);

void ChestCoinAnimation::ApplyChest(RewardType type) {
    const ChestVisualInfo* visual = Extensions::ValueOrNone(chestVisualByType, type);
    if (!visual) return;
    meshRenderer->SetMesh(visual->mesh);
    meshRenderer->SetSharedMaterials(visual->materials);
}

}  // namespace game
