#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"
#include "interface/hud/flights/coin_animation.h"

namespace engine {
class Material;
class Mesh;
class ModelRenderer;
}  // namespace engine

namespace game {

struct ChestVisualInfo {
    Handle<Mesh> mesh;
    std::vector<Handle<Material>> materials;

    RECORD(mesh, materials);
};

// A flying icon that looks like one of the chests.
class ChestCoinAnimation : public CoinAnimation {
public:
    // A type without a look leaves the icon as it is.
    void ApplyChest(RewardType type);

private:
    Handle<ModelRenderer> meshRenderer;
    std::map<RewardType, ChestVisualInfo> chestVisualByType;

    AUTHORED(ChestCoinAnimation, CoinAnimation, meshRenderer, chestVisualByType);
};

}  // namespace game
