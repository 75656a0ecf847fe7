#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// What can be walked on, and by whom. Lengths are world units.
struct NavigationSettings {
    LayerMask layers = LayerMask::All();
    float reach = 100;  // how far from the focus the mesh extends; keeps parked objects out of it
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;    // degrees
    float cellSize = 0.4f;  // the finest detail

    RECORD(layers, reach, agentRadius, agentHeight, stepHeight, maxSlope, cellSize);
};

// Builds the navigation mesh from the enabled solid colliders that are on its layers and belong to no body. Boxes and
// meshes can be walked on; every shape is in the way. The mesh is made of small tiles, built one a frame from the
// focus outwards; the focus is where the player is. One surface has the mesh at a time, until it is removed.
class NavigationSurface : public Component {
public:
    void Build(Vector3 focus);   // from nothing; the focus's surroundings are ready when it returns
    void Update(Vector3 focus);  // only the tiles whose colliders have changed; builds when there is no mesh
    void Remove();

    void Validate(Faults& faults) const override;

private:
    void OnDestroy() override { Remove(); }

    NavigationSettings settings;

    AUTHORED(NavigationSurface, Component, settings);
};

}  // namespace engine
