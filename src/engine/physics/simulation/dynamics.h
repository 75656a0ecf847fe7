#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class ContactReports;
class PhysicsRules;
class SimulatedBody;
class SimulatedJoint;
struct ColliderProxy;

// The solver. It holds only the simulated bodies and the solid colliders near them, and is not run while they all
// rest, so scenery and kinematic crowds cost it nothing.
class Dynamics : private btDefaultCollisionConfiguration {
public:
    Dynamics(const PhysicsRules& rules, ContactReports& reports);
    ~Dynamics() override;

    void Add(SimulatedBody& body);
    void Remove(SimulatedBody& body);
    void Add(SimulatedJoint& joint) { joints.push_back(&joint); }
    void Remove(SimulatedJoint& joint) { std::erase(joints, &joint); }
    void RemoveObstacle(ColliderProxy& proxy);
    void ForgetContacts(btCollisionObject& object);
    btDiscreteDynamicsWorld& Solver() { return world; }

    bool Step(float seconds, long stepNumber);  // false when everything rests

private:
    // Lets us see and edit the contacts between their being found and solved.
    class World : public btDiscreteDynamicsWorld {
    public:
        explicit World(Dynamics& dynamics);
        void solveConstraints(btContactSolverInfo& info) override;

    private:
        Dynamics& dynamics;
    };

    void UpdateObstacles(float seconds, long stepNumber);
    void PlaceObstacle(ColliderProxy& proxy, float seconds, long stepNumber);
    void ReviewContacts(btPersistentManifold& manifold);

    const PhysicsRules& rules;
    ContactReports& reports;
    btCollisionDispatcher dispatcher{this};
    bt32BitAxisSweep3 broadphase;  // its order, unlike a tree's, owes nothing to memory addresses
    btSequentialImpulseConstraintSolver solver;
    World world{*this};
    std::vector<SimulatedBody*> bodies;
    std::vector<SimulatedJoint*> joints;
    std::vector<ColliderProxy*> obstacles;
    bool hasLostBody = false;
};

}  // namespace engine
