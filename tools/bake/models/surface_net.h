#pragma once

#include <vector>

#include "bake/models/part.h"

namespace bake {

// The dense mesh of a part's surface, with about one vertex for each grid cell that the surface crosses.
struct SurfaceNet {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
};

SurfaceNet MeshSurface(const Part& part, float cellSize);

}  // namespace bake
