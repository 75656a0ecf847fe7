#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

// Walks its object over the navigation mesh to a destination, turning it to face the way and keeping clear of other
// walking agents. The object may be moved by hand at any time. Every call is harmless while the agent is disabled or
// off the mesh, and switching it off and on forgets its destination, its velocity and that it was stopped.
class NavigationAgent : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    void SetDestination(Vector3 point);                              // walks as near to it as the mesh allows
    bool HasDestination() const { return destination.has_value(); }  // until it has arrived
    void ClearDestination();

    bool IsStopped() const { return isStopped; }
    void SetStopped(bool stopped);  // stands still, and keeps its destination
    float Speed() const { return speed; }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    Vector3 Velocity() const { return velocity; }

private:
    friend class NavigationCrowd;

    void OnEnable() override { isLive = true; }
    void OnDisable() override;

    void UpdateMembership();

    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 360;  // degrees a second
    float radius = 0.5f;
    float stoppingDistance = 0;
    float baseOffset = 0;  // height of the object above the mesh

    bool isLive = false;
    bool isStopped = false;
    bool hasNewDestination = false;
    std::optional<Vector3> destination;
    Vector3 velocity{0};

    AUTHORED(NavigationAgent, Component, speed, acceleration, angularSpeed, radius, stoppingDistance, baseOffset);
};

}  // namespace engine
