/*
 * Turns speed into a share of the spline's length each update, moves the percent by it and places
 * the object there. A step that reaches an end goes through Arrive, which picks the new percent
 * and direction before placing and raising the event.
 */
#include "engine/spline/spline_follower.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/spline/spline.h"
#include "engine/time/time.h"

namespace engine {

REGISTER(SplineFollower);

void SplineFollower::Restart(float startPercent) {
    percent = std::clamp(startPercent, 0.f, 1.f);
    Place();
}

void SplineFollower::OnUpdate() {
    if (!isFollowing || !spline) return;
    const bool isForward = direction == SplineDirection::Forward;
    const float remaining = isForward ? 1 - percent : percent;
    const float distance = speed * Time::Delta();
    // Still places the object when it stands still, so that it follows a spline that moves.
    if (distance <= 0 || (remaining == 0 && wrap == SplineWrap::Stop)) return Place();

    const float length = spline->Length();
    // A spline without length is crossed in one step.
    const float step = length > 0 ? distance / length : 1;
    const float next = percent + (isForward ? step : -step);
    if (isForward ? next >= 1 : next <= 0) return Arrive(std::clamp(step - remaining, 0.f, 1.f));
    percent = next;
    Place();
}

void SplineFollower::Arrive(float overshoot) {
    const bool isAtEnd = direction == SplineDirection::Forward;
    if (wrap == SplineWrap::BackAndForth) direction = isAtEnd ? SplineDirection::Backward : SplineDirection::Forward;
    if (wrap == SplineWrap::Stop) {
        percent = isAtEnd ? 1 : 0;
    } else {
        // From 0.95 with a step of 0.1 the overshoot is 0.05: Loop goes on at 0.05, BackAndForth
        // turns round at 0.95.
        percent = direction == SplineDirection::Forward ? overshoot : 1 - overshoot;
    }
    Place();
    (isAtEnd ? OnEndReached : OnBeginningReached).Raise();
}

void SplineFollower::Place() {
    if (!spline) return;
    const SplineSample sample = spline->Evaluate(percent);
    // Taken from the path's own direction, so the offset keeps its side when going backward.
    const Vector3 right = Normalized(glm::cross(sample.up, sample.forward));
    Owner().SetPosition(sample.position + right * offset.x + sample.up * offset.y);
    if (!turnsObject || sample.forward == ZERO) return;
    Owner().SetRotation(
        LookRotation(direction == SplineDirection::Forward ? sample.forward : -sample.forward, sample.up));
}

}  // namespace engine
