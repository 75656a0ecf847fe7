#pragma once

#include "core/game.h"

namespace engine {
class Spline;
class SplineFollower;
}  // namespace engine

namespace game {

// One fish of an ambient school.
class FishFollowSpline : public Component {
public:
    // At either end of its spline.
    Event<FishFollowSpline&> OnEndRiches;

    SplineFollower& GetSplineFollower() const;
    void SetupSpline(Spline& spline);
    int SchoolId() const { return schoolId; }
    void SetSchoolId(int newID) { schoolId = newID; }

private:
    void OnCreate() override;

    Handle<SplineFollower> splineFollower;

    int schoolId = 0;

    AUTHORED(FishFollowSpline, Component, splineFollower);
};

}  // namespace game
