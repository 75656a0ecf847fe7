#pragma once

#include <vector>

#include "bake/models/surface_net.h"

namespace bake {

// The dense surfaces of all parts, cut apart along the borders of their patches. Each patch has its own vertices,
// and the simplifier keeps such seams, so colour borders stay crisp at any triangle count.
struct Patchwork {
    struct Vertex {
        Vector3 position;
        Patch patch;
        size_t part;
    };

    void Add(const Part& part, size_t partIndex, SurfaceNet net);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace bake
