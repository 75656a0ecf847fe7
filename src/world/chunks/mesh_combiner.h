#pragma once

#include <span>

#include "core/game.h"
#include "engine/render/model_renderer.h"

namespace game {

class MeshCombiner {
public:
    // One mesh in world space, with a sub-mesh and an entry of `materials` for each sub-mesh of the originals.
    // Their objects are destroyed, or else deactivated.
    static std::unique_ptr<Mesh> CombineMeshes(std::span<ModelRenderer* const> meshFilters, bool isNeedDestroy,
                                               std::vector<Handle<Material>>& materials);
};

}  // namespace game
