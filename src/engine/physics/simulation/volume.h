#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/bullet_math.h"

namespace engine {

class TriangleShapes;

// Distances along a cast.
struct Stretch {
    float from = 0;
    float to = 0;
};

// Where, give or take a little, a box that moves `distance` along a unit direction overlaps a still one.
std::optional<Stretch> SweepBoxes(const btDbvtVolume& moving, Vector3 direction, float distance,
                                  const btDbvtVolume& still);

// A shape at its size and place in the world. Setting it again allocates nothing, hulls of a new size apart.
class Volume {
public:
    Volume() = default;
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;

    void SetSphere(Vector3 center, float radius);
    void SetBox(Vector3 center, Quaternion rotation, Vector3 halfSize);
    void SetCapsule(Vector3 cap1, Vector3 cap2, float radius);
    void SetMesh(Vector3 position, Quaternion rotation, Vector3 scale, const std::shared_ptr<TriangleShapes>& mesh,
                 bool asHull);

    const btTransform& Pose() const { return pose; }
    const btDbvtVolume& Box() const { return box; }
    btCollisionShape* Shape() const { return shape; }
    unsigned ShapeVersion() const { return shapeVersion; }  // changes with the shape's kind or size
    bool IsConvex() const { return !Is<btScaledBvhTriangleMeshShape>(); }
    bool IsSphere() const { return Is<btSphereShape>(); }

    Vector3 ClosestPoint(Vector3 point) const;
    bool Touches(const Volume& other) const;
    // Directions are of unit length. The hit names no collider.
    std::optional<CastHit> CastRay(Vector3 origin, Vector3 direction, Stretch stretch) const;
    std::optional<CastHit> Cast(const Volume& convex, Vector3 direction, Stretch stretch) const;

    // The faces of a box, or those of a mesh surface that may reach into `region`, in world space.
    using TriangleVisitor = std::function<void(const btVector3&, const btVector3&, const btVector3&)>;
    void ForEachTriangle(const btDbvtVolume& region, const TriangleVisitor& visit) const;

private:
    struct Gap {
        float distance = 0;  // 0 or less when the two touch
        btVector3 nearest;   // on this volume, unless they touch
    };

    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(storage);
    }

    template <class Kind, class... Arguments>
    void Become(Vector3 newSize, Arguments... arguments);
    void Place(const btTransform& newPose);
    std::optional<CastHit> CastRayAtBox(Vector3 origin, Vector3 direction, float maxDistance) const;
    Gap GapTo(const btConvexShape& other, const btTransform& otherPose, const btDbvtVolume& region) const;

    btTransform pose = btTransform::getIdentity();
    btDbvtVolume box;
    Vector3 size{0};  // half size, radius and half length, or scale
    btCollisionShape* shape = nullptr;
    unsigned shapeVersion = 0;
    std::shared_ptr<TriangleShapes> triangles;
    std::variant<std::monostate, btSphereShape, btBoxShape, btCapsuleShape, btConvexHullShape,
                 btScaledBvhTriangleMeshShape>
        storage;
};

}  // namespace engine
