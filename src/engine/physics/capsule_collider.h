#pragma once

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

// A capsule along one of its object's axes, in the object's own units. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    float Radius() const { return radius; }
    float Height() const { return height; }

private:
    void Describe(Volume& volume) const override;

    Vector3 center{0};
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;

    AUTHORED(CapsuleCollider, Collider, center, radius, height, axis);
};

}  // namespace engine
