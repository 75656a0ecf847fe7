#pragma once

#include "bake/models/sculpture.h"

namespace bake {

// Adds the visible surface of all parts in about `triangles` triangles, sampled with `grid` cells along the model.
void MeshParts(Sculpture& sculpture, int grid, size_t triangles);

}  // namespace bake
