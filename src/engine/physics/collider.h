#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class Volume;
struct ColliderProxy;

// A shape that follows its object, scale included, and is found by queries while it is enabled.
//
// A solid collider stops bodies. A trigger stops nothing, and reports every collider that enters or leaves it, with
// or without a body on either side. Both colliders' objects get the report, and so do the objects of their bodies.
// Colliders of one body never meet. Switching a collider off ends its contacts WITHOUT an exit report; switching it
// on inside another reports an enter at the next physics step.
class Collider : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Handle<Body> AttachedBody() const;  // the nearest on its object or above it, if any

    Vector3 ClosestPoint(Vector3 point) const;  // a point inside is its own answer
    Bounds WorldBounds() const;

protected:
    void Reshape();

private:
    friend class Body;
    friend class PhysicsWorld;
    friend struct ColliderProxy;

    virtual void Describe(Volume& volume) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override { Reshape(); }
    void OnParentChanged() override { Reconsider(); }
    void OnLayerChanged() override { Reconsider(); }

    void Reconsider();  // what it belongs to and what it can meet

    bool isTrigger = false;
    float friction = 0.6f;

    std::unique_ptr<ColliderProxy> proxy;

    AUTHORED(Collider, Component, isTrigger, friction);
};

}  // namespace engine
