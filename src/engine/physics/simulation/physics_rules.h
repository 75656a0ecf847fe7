/*
 * Decides which colliders are paired at all, from a table of layer masks that Load has to fill
 * first.
 */
#pragma once

#include <array>

#include "engine/physics/simulation/collider_proxy.h"

namespace engine {

// The physics settings in force: gravity, and which colliders meet.
class PhysicsRules {
public:
    void Load();

    Vector3 Gravity() const { return gravity; }
    bool DoLayersMeet(int first, int second) const { return partners[first].Contains(second); }

    // Two solid colliders that both lie outside simulated bodies are refused whatever their
    // layers, and so are two of one group.
    bool CanMeet(const ColliderProxy& first, const ColliderProxy& second) const {
        return (first.isTrigger || second.isTrigger || first.partOf || second.partOf) && first.group != second.group &&
               DoLayersMeet(first.layer, second.layer);
    }

private:
    void KeepApart(int first, int second);

    Vector3 gravity;
    std::array<LayerMask, LAYER_COUNT> partners;
};

}  // namespace engine
