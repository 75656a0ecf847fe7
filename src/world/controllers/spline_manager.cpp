/*
 * Clones a template for each spline asked for and fills the clone with the caller's points.
 */
#include "world/controllers/spline_manager.h"

#include "engine/spline/spline.h"

namespace game {

REGISTER(SplineManager);

Spline& SplineManager::CreateSpline(std::span<const Vector3> points) const {
    Spline& spline = Instantiate(*splineTemplate);
    spline.SetPoints(points, SplineSpace::World);
    return spline;
}

}  // namespace game
