#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/simulation/volume.h"

namespace engine {

class Body;
class SimulatedBody;

// What the physics world knows of one collider.
struct ColliderProxy {
    // Another collider that is near and that this one can meet. Each of the two lists the other.
    struct Neighbour {
        ColliderProxy* proxy = nullptr;
        bool isInside = false;  // an enter has been reported, and no exit since
    };

    // Room for the neighbours of a crowded place, made now, so that meeting them later allocates nothing.
    static constexpr size_t USUAL_NEIGHBOURS = 16;

    explicit ColliderProxy(Collider& collider) : collider(collider) { neighbours.reserve(USUAL_NEIGHBOURS); }

    void ReadRole();
    void ReadVolume();
    bool IsSwept(long stepNumber) const;
    bool IsJointedTo(const ColliderProxy& other) const;
    void WakeWhatItHolds() const;

    Neighbour& EntryFor(const ColliderProxy& other);
    void Forget(const ColliderProxy& other);

    Collider& collider;
    std::uint64_t serial = 0;  // new each time it is enabled, and 0 while it is not; reports are ordered by it
    std::uint64_t mark = 0;    // of the last search that has met it
    btDbvtNode* leaf = nullptr;
    std::vector<Neighbour> neighbours;
    bool isStale = false;
    bool isRoleStale = false;
    bool awaitsTriggerTest = false;

    bool isTrigger = false;
    int layer = 0;
    float friction = 0;
    Handle<Body> body;
    const void* group = nullptr;      // its body, or else its object: colliders of one group never meet
    SimulatedBody* partOf = nullptr;  // when it is a solid part of a body that is not kinematic

    Volume volume;

    // Stands for it in the solver while it is solid, not simulated, and near something that is.
    struct Obstacle {
        btRigidBody rigid{0, nullptr, nullptr};
        bool isInSolver = false;
        long neededInStep = -1;
        unsigned shapeVersion = 0;
    };
    std::unique_ptr<Obstacle> obstacle;
};

}  // namespace engine
