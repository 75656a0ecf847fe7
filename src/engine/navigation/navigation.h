#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

// The one navigation mesh, which a NavigationSurface builds.
class Navigation {
public:
    // The nearest walkable point, if one lies within `radius`. Builds what it needs of an update that is under way.
    static std::optional<Vector3> NearestPoint(Vector3 point, float radius);

    // For the frame loop: builds one waiting tile, and moves the agents.
    static void Update();
};

}  // namespace engine
