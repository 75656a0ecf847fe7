/*
 * Keeps the current mesh, the surface it came from and the crowd that uses it in agreement,
 * through SetMesh.
 */
#pragma once

#include <memory>

#include "engine/navigation/navigation_crowd.h"
#include "engine/navigation/navigation_mesh.h"

namespace engine {

// The module's state.
struct NavigationWorld {
    static NavigationWorld& Get();

    void SetMesh(std::unique_ptr<NavigationMesh> newMesh, Handle<NavigationSurface> newSurface);

    Handle<NavigationSurface> surface;
    std::unique_ptr<NavigationMesh> mesh;
    // Declared after mesh, so it is destroyed first.
    NavigationCrowd crowd;
};

}  // namespace engine
