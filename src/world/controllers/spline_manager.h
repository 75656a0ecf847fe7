#pragma once

#include <span>

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class Spline;
}

namespace game {

// Makes splines in play.
class SplineManager : public Singleton<SplineManager> {
public:
    // A new root object; the points are in world space.
    Spline& CreateSpline(std::span<const Vector3> points) const;

private:
    Handle<Spline> splineTemplate;

    AUTHORED(SplineManager, Component, splineTemplate);
};

}  // namespace game
