#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

class Mesh;
struct Geometry;

// A mesh's triangles made ready for collision, unscaled, and shared by all colliders of that mesh.
class TriangleShapes {
public:
    static std::shared_ptr<TriangleShapes> Of(const Mesh& mesh);  // null for a mesh without triangles

    explicit TriangleShapes(std::shared_ptr<const Geometry> geometry);

    btBvhTriangleMeshShape& Surface();
    const std::vector<btVector3>& HullCorners();

private:
    std::shared_ptr<const Geometry> geometry;
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> surface;
    std::vector<btVector3> hullCorners;
};

}  // namespace engine
