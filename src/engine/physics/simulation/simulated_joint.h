#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/object/handle.h"

namespace engine {

class Body;
class Dynamics;
class Joint;

// An enabled joint. It is in the solver while at least one of its two bodies is; a fixed peg stands for the other.
class SimulatedJoint {
public:
    SimulatedJoint(Joint& joint, Dynamics& dynamics);
    ~SimulatedJoint();

    void HandOver();
    void LetGoOf(const btRigidBody& rigid);

private:
    struct Link {
        Link(btRigidBody* own, btRigidBody* connected);

        btRigidBody peg{0, nullptr, nullptr};
        btConeTwistConstraint constraint;
    };

    static btRigidBody* RigidOf(Handle<Body> body);
    void Release();

    Joint& joint;
    Dynamics& dynamics;
    Handle<Body> body;
    std::unique_ptr<Link> link;
};

}  // namespace engine
