/*
 * Gives access to the module's one state and swaps its mesh.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/object/global.h"

namespace engine {
namespace {

Global<NavigationWorld> navigationWorld;

}  // namespace

NavigationWorld& NavigationWorld::Get() {
    return *navigationWorld;
}

void NavigationWorld::SetMesh(std::unique_ptr<NavigationMesh> newMesh, Handle<NavigationSurface> newSurface) {
    // The crowd changes over first, while the old mesh still exists and newMesh still points to
    // the new one.
    crowd.SetMesh(newMesh.get());
    mesh = std::move(newMesh);
    surface = newSurface;
}

}  // namespace engine
