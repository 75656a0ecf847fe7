#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/resources/asset.h"
#include "engine/scene/layers.h"

namespace engine {

// The asset "PhysicsSettings": gravity and the layer matrix. Two layers meet unless a limit of either rules it out.
class PhysicsSettings : public Asset {
public:
    struct Limit {
        LayerMask layers;
        LayerMask meetOnly;

        RECORD(layers, meetOnly);
    };

    Vector3 gravity{0, -9.81f, 0};
    std::vector<Limit> limits;

    AUTHORED(PhysicsSettings, Asset, gravity, limits);
};

}  // namespace engine
