/*
 * Ties the life of a NavigationMesh to a surface component. Build finishes the tiles near the
 * focus before handing the mesh to NavigationWorld; Update and Remove first check there that the
 * mesh is this surface's own, so Remove leaves another surface's mesh alone.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/navigation/navigation_world.h"

namespace engine {

REGISTER(NavigationSurface);

void NavigationSurface::Build(Vector3 focus) {
    constexpr float READY_AT_ONCE = 25;
    auto mesh = std::make_unique<NavigationMesh>(settings);
    mesh->FindChanges(focus);
    mesh->FinishTilesWithin(focus, READY_AT_ONCE);
    NavigationWorld::Get().SetMesh(std::move(mesh), this);
}

void NavigationSurface::Update(Vector3 focus) {
    NavigationWorld& world = NavigationWorld::Get();
    if (world.surface != this) return Build(focus);
    world.mesh->FindChanges(focus);
}

void NavigationSurface::Remove() {
    NavigationWorld& world = NavigationWorld::Get();
    if (world.surface == this) world.SetMesh(nullptr, nullptr);
}

void NavigationSurface::Validate(Faults& faults) const {
    faults.Require(settings.cellSize >= 0.1f, "cellSize must be 0.1 or more");
    // With the default cellSize of 0.4, reach may be at most 240.
    faults.Require(settings.reach > 0 && settings.reach <= settings.cellSize * 600, "reach must span 1 to 600 cells");
    faults.Require(settings.agentHeight > settings.stepHeight, "agentHeight must be above stepHeight");
}

}  // namespace engine
