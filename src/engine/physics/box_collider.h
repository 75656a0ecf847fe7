#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box along its object's axes, in the object's own units.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    Vector3 Size() const { return size; }

private:
    void Describe(Volume& volume) const override;

    Vector3 center{0};
    Vector3 size{1};

    AUTHORED(BoxCollider, Collider, center, size);
};

}  // namespace engine
