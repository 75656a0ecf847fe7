#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;
class TriangleShapes;

// The triangles of a mesh at rest; without one of its own, the mesh of its object's renderer when first needed.
// As a trigger and on a body it is always the mesh's convex hull.
class MeshCollider : public Collider {
public:
    void SetMesh(Handle<Mesh> newMesh);

private:
    void Describe(Volume& volume) const override;

    Handle<Mesh> mesh;
    bool isConvex = false;

    mutable std::shared_ptr<TriangleShapes> shapes;

    AUTHORED(MeshCollider, Collider, mesh, isConvex);
};

}  // namespace engine
