/*
 * Picks the point that a walker should head for in this physics step. A goal covered by an
 * obstacle is moved out to its edge, a blocked way is bent past the obstacle, and a free way leads
 * straight to the goal. The collider first met is remembered between calls until the way is free
 * or the goal is covered, so each walker needs its own instance.
 */
#include "creatures/crowd/obstacle_steering.h"

#include <array>

#include "core/extensions/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game {

namespace {

// The point of the obstacle that lies farthest along a level direction.
Vector3 EdgeOf(const Collider& obstacle, Vector3 direction) {
    constexpr float FAR_AWAY = 1000.f;
    return obstacle.ClosestPoint(obstacle.Owner().Position() + direction * FAR_AWAY);
}

Vector3 AtHeightOf(Vector3 point, Vector3 other) {
    return {point.x, other.y, point.z};
}

}  // namespace

Vector3 ObstacleSteering::Steer(Vector3 position, Vector3 goal, float radius, LayerMask obstacleLayers) {
    std::array<Handle<Collider>, 1> covering;
    if (Physics::OverlapSphere(goal, radius, covering, obstacleLayers, Triggers::Ignore) > 0) {
        avoidCollide.Reset();
        // For a box reaching 1 to each side of its centre, a goal 0.5 to the right of the centre
        // and a radius of 0.5, the result lies at 1 + 0.25 = 1.25 to the right.
        const Vector3 outwards = Normalized(Extensions::OnGround(goal - covering[0]->Owner().Position()));
        return AtHeightOf(EdgeOf(*covering[0], outwards) + outwards * (radius / 2.f), position);
    }

    const Vector3 way = goal - position;
    // The cast is as long as the way, so obstacles beyond the goal do not count.
    const auto hit =
        Physics::CapsuleCast(position, position + UP, radius, way, Length(way), obstacleLayers, Triggers::Ignore);
    if (hit) return WalkAround(*hit->collider, position, goal, radius);
    avoidCollide.Reset();
    return goal;
}

Vector3 ObstacleSteering::WalkAround(Collider& obstacle, Vector3 position, Vector3 goal, float radius) {
    if (!avoidCollide) avoidCollide = obstacle;
    const Vector3 ahead = Normalized(goal - position);
    Vector3 side = Normalized(Cross(ahead, UP));
    // Side must point away from the remembered collider. Walking along +z gives side -x; a
    // collider at x = -1 from the walker makes the dot product 1, so side flips to +x. Measuring
    // against the current obstacle instead could change sides between two neighbours.
    if (Dot(side, avoidCollide->Owner().Position() - position) > 0.f) side = -side;

    const Vector3 centre = AtHeightOf(obstacle.Owner().Position(), goal);
    const Vector3 outwards = Normalized(position + Normalized(ahead + side) - centre);
    return AtHeightOf(EdgeOf(obstacle, outwards) + side * (radius / 2.f), position);
}

}  // namespace game
