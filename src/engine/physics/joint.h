#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class SimulatedJoint;

// A ball joint with limits between the body on its object and another, as at a ragdoll's shoulder. The limits are
// measured from the pose in which the two were made. Joined bodies do not collide with each other.
class Joint : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    Joint();
    ~Joint() override;

    Vector3 Anchor() const { return anchor; }  // in its own object's space
    void SetAnchor(Vector3 point);
    Vector3 ConnectedAnchor();  // in the connected object's space; at first, where the anchor is
    void SetConnectedAnchor(Vector3 point);

private:
    friend class SimulatedJoint;

    void OnEnable() override;
    void OnDisable() override;

    void RememberRestPose();

    Handle<Body> connectedBody;  // when empty, the nearest body above its object, or else the world
    Vector3 anchor{0};
    Vector3 axis{0, 1, 0};  // along the limb
    float swingLimit = 40;  // degrees away from the axis
    float twistLimit = 20;  // degrees about it, either way

    bool hasRestPose = false;
    Vector3 connectedAnchor{0};
    Quaternion restRotation{1, 0, 0, 0};  // of its object, seen from the connected one
    std::unique_ptr<SimulatedJoint> simulation;

    AUTHORED(Joint, Component, connectedBody, anchor, axis, swingLimit, twistLimit);
};

}  // namespace engine
