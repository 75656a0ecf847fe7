/*
 * Joins the follower's two end events into one that carries the fish, so a listener can serve many
 * fish without caring which way they swam.
 */
#include "world/props/fish_follow_spline.h"

#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"

namespace game {

REGISTER(FishFollowSpline);

void FishFollowSpline::OnCreate() {
    const auto arrive = [this] { OnEndRiches.Raise(*this); };
    splineFollower->OnEndReached.Add(this, arrive);
    splineFollower->OnBeginningReached.Add(this, arrive);
}

SplineFollower& FishFollowSpline::GetSplineFollower() const {
    return *splineFollower;
}

void FishFollowSpline::SetupSpline(Spline& spline) {
    splineFollower->SetSpline(spline);
}

}  // namespace game
