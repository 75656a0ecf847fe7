#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere in its object's own units. It grows with the largest of the three scales.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    void Describe(Volume& volume) const override;

    Vector3 center{0};
    float radius = 0.5f;

    AUTHORED(SphereCollider, Collider, center, radius);
};

}  // namespace engine
