#pragma once

#include "engine/math/math.h"
#include "engine/object/event.h"
#include "engine/scene/component.h"

namespace engine {

class Spline;

enum class SplineDirection { Forward, Backward };

// What a follower does at the end of its way.
enum class SplineWrap { Stop, Loop, BackAndForth };

// Carries its object along a spline each frame, while it is enabled, following and has one.
class SplineFollower : public Component {
public:
    // Raised once on each arrival, after the object has been placed there.
    Event<> OnEndReached;
    Event<> OnBeginningReached;

    Handle<Spline> GetSpline() const { return spline; }
    void SetSpline(Handle<Spline> path) { spline = path; }  // keeps the percent
    float Speed() const { return speed; }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    SplineDirection Direction() const { return direction; }
    void SetDirection(SplineDirection way) { direction = way; }
    void SetOffset(Vector2 rightAndUp) { offset = rightAndUp; }  // from the path, facing its end
    bool IsFollowing() const { return isFollowing; }
    void SetFollowing(bool follow) { isFollowing = follow; }

    float Percent() const { return percent; }
    void Restart(float startPercent = 0);  // places the object there at once, following or not

private:
    void OnUpdate() override;

    void Arrive(float overshoot);
    void Place();

    Handle<Spline> spline;
    float speed = 1;  // world units a second
    SplineDirection direction = SplineDirection::Forward;
    SplineWrap wrap = SplineWrap::Stop;
    Vector2 offset{0};
    bool isFollowing = true;
    bool turnsObject = true;  // to face the way it goes
    float percent = 0;

    AUTHORED(SplineFollower, Component, spline, speed, direction, wrap, offset, isFollowing, turnsObject, percent);
};

}  // namespace engine
