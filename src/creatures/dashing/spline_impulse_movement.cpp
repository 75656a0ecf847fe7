/*
 * Moves a creature along a spline in bursts. Each frame counts down a pause, and once the base
 * class is ready a dash begins, for which StartDash only gives the follower its speed. EndDash
 * sets that speed to zero and leaves the spline in place. Both SetSpline and a change of
 * visibility decide whether dashes may begin.
 */
#include "creatures/dashing/spline_impulse_movement.h"

#include "core/level/level_manager.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"

namespace game {

REGISTER(SplineImpulseMovement);

void SplineImpulseMovement::OnCreate() {
    DashingCreature::OnCreate();
    LevelManager::OnLevelExit.Add(this, &SplineImpulseMovement::LevelManager_OnLevelExit);
    OnVisibleChanged.Add(this, &SplineImpulseMovement::FollowVisibility);
}

void SplineImpulseMovement::SetSpline(Spline* spline) {
    splineFollower->SetEnabled(spline != nullptr);
    splineFollower->SetSpline(spline);
    canMoveBySpline = spline && IsVisible();
}

void SplineImpulseMovement::UpdateObject(float deltaTime) {
    DashingCreature::UpdateObject(deltaTime);
    if (!canMoveBySpline) return;
    CountPause();
    if (IsReadyToDash() && DashState()) TriggerDash();
}

void SplineImpulseMovement::StartDash() {
    splineFollower->SetSpeed(DefaultSpeed());
}

void SplineImpulseMovement::EndDash() {
    splineFollower->SetSpeed(0.f);
}

void SplineImpulseMovement::FollowVisibility() {
    const Handle<Spline> spline = splineFollower->GetSpline();
    if (!spline) return;
    // A spline given while the creature was hidden left this false, so it turns true here when the
    // creature is shown.
    canMoveBySpline = IsVisible();
    splineFollower->SetEnabled(IsVisible());
    // A path that holds the creature has to stay active, or nothing could show the creature again.
    if (!Owner().IsSelfOrChildOf(spline->Owner())) spline->Owner().SetActive(IsVisible());
}

void SplineImpulseMovement::LevelManager_OnLevelExit() {
    // The pause starts over and the follower halts, so no dash carries on past the end of a level.
    RestartPause();
    EndDash();
}

void SplineImpulseMovement::Validate(Faults& faults) const {
    DashingCreature::Validate(faults);
    faults.Require(static_cast<bool>(splineFollower), "splineFollower is missing");
}

}  // namespace game
