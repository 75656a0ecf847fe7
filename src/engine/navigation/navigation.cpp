/*
 * Connects callers and the frame loop to the mesh and crowd held by NavigationWorld, doing nothing
 * while there is no mesh.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_world.h"
#include "engine/time/time.h"

namespace engine {

std::optional<Vector3> Navigation::NearestPoint(Vector3 point, float radius) {
    NavigationMesh* mesh = NavigationWorld::Get().mesh.get();
    if (!mesh) return std::nullopt;
    mesh->FinishTilesWithin(point, 0);
    std::optional<NavigationMesh::Place> place = mesh->Nearest(point, radius);
    // Only a waiting tile closer than the place already found could hold a nearer one, so no
    // others are built, and the search repeats only if some were.
    const float searched = place ? glm::distance(place->point, point) : radius;
    if (mesh->FinishTilesWithin(point, searched)) place = mesh->Nearest(point, radius);
    return place ? std::optional(place->point) : std::nullopt;
}

void Navigation::Update() {
    NavigationWorld& world = NavigationWorld::Get();
    if (!world.mesh) return;
    world.mesh->BuildNextTile();
    world.crowd.Update(Time::Delta());
}

}  // namespace engine
