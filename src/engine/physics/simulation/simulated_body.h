#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Body;
class Dynamics;
struct ColliderProxy;

// A body as the solver has it, for as long as it is enabled and not kinematic. Between steps the Body holds the pose
// and the velocities: they are handed over before each step and taken back after it.
class SimulatedBody {
public:
    struct Part {
        ColliderProxy* proxy = nullptr;
        btTransform offset;  // from the body's origin, when the shape was put together
        unsigned shapeVersion = 0;
    };

    SimulatedBody(Body& body, Dynamics& dynamics);
    ~SimulatedBody();

    void AddPart(ColliderProxy& proxy);
    void RemovePart(ColliderProxy& proxy);
    void NoticePartMoved() { havePartsMoved = true; }
    void Reshape();
    std::span<const Part> Parts() const { return parts; }
    Vector3 CenterOfMass();  // from the body's origin, along its axes

    void Push(Vector3 impulse, Vector3 angularImpulse);
    void Wake() { rigid.activate(true); }
    bool IsAwake() const { return rigid.isActive(); }
    btRigidBody& Rigid() { return rigid; }

    void UpdateShape();
    void HandOver(float seconds, Vector3 gravity);
    void TakeBack();

private:
    btTransform OffsetOf(const Part& part) const;
    bool HasShifted(const Part& part) const;
    void ClearShape();
    void BuildShape();

    Body& body;
    Dynamics& dynamics;
    std::vector<Part> parts;
    btCompoundShape shape{false};
    btRigidBody rigid{1, nullptr, &shape};
    Vector3 centerOfMass{0};
    Vector3 gatheredImpulse{0};
    Vector3 gatheredAngularImpulse{0};
    bool isShapeStale = true;
    bool havePartsMoved = false;
    bool wasAwake = false;
};

}  // namespace engine
