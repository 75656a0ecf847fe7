/*
 * Holds a collider's shape in world space and answers closest-point, overlap, ray and sweep
 * questions about it. The Set methods go through Become, which makes a new Bullet shape only when
 * the kind or size has really changed, and then renew the pose and bounding box. Simple shapes are
 * mostly answered by direct geometry. The rest goes to Bullet's casts or to GapTo, which measures
 * a convex shape whole and a mesh triangle by triangle.
 */
#include "engine/physics/simulation/volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/simulation/triangle_shapes.h"

namespace engine {
namespace {

constexpr float SMALLEST_SIZE = 1e-3f;  // what a scale of 0 leaves
constexpr float EDGE_ROUNDING = 0.01f;
constexpr float SIZE_TOLERANCE = 1e-4f;  // turning an object makes its world scale waver
constexpr float SWEEP_SLACK = 0.05f;

Vector3 PullToWithin(Vector3 point, Vector3 center, float radius) {
    const float distance = glm::distance(point, center);
    // A point already within comes back unchanged, bit for bit, because CastRay compares the
    // result with `==` to tell whether it starts inside.
    return distance <= radius ? point : center + (point - center) * (radius / distance);
}

// Narrows a cast to where its offset along one axis lies between `low` and `high`. False when nothing is left.
bool ClipToSlab(Stretch& stretch, float direction, float low, float high) {
    // Without movement along this axis the offset stays 0, so the slab holds for the whole cast or
    // not at all. Dividing by 0 is avoided too.
    if (direction == 0) return low <= 0 && high >= 0;
    // For a negative direction the two quotients swap places, so min and max sort them into entry
    // and exit.
    stretch.from = std::max(stretch.from, std::min(low / direction, high / direction));
    stretch.to = std::min(stretch.to, std::max(low / direction, high / direction));
    return stretch.from <= stretch.to;
}

class WorldTriangles : public btTriangleCallback {
public:
    WorldTriangles(const btTransform& pose, const Volume::TriangleVisitor& visit) : pose(pose), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        // Bullet hands out corners in the mesh's own space.
        visit(pose(corners[0]), pose(corners[1]), pose(corners[2]));
    }

private:
    const btTransform& pose;
    const Volume::TriangleVisitor& visit;
};

CastHit HitAlong(Stretch stretch, float fraction, const btVector3& point, const btVector3& normal) {
    // Bullet's fraction covers only the stretch, not the whole cast: a quarter of the way through
    // a stretch from 2 to 6 is a distance of 3.
    return {{}, FromBullet(point), Normalized(FromBullet(normal)), glm::mix(stretch.from, stretch.to, fraction)};
}

}  // namespace

std::optional<Stretch> SweepBoxes(const btDbvtVolume& moving, Vector3 direction, float distance,
                                  const btDbvtVolume& still) {
    Stretch stretch{0, distance};
    for (int axis = 0; axis < 3; ++axis) {
        // These are the offsets at which the boxes begin and cease to overlap. A box from 0 to 1
        // moving towards one from 5 to 6 gives 3.95 to 6.05, slack included.
        const float low = still.Mins()[axis] - moving.Maxs()[axis] - SWEEP_SLACK;
        const float high = still.Maxs()[axis] - moving.Mins()[axis] + SWEEP_SLACK;
        if (!ClipToSlab(stretch, direction[axis], low, high)) return std::nullopt;
    }
    // A stretch of no length counts as a miss, so a cast over no distance never finds anything
    // here.
    return stretch.from < stretch.to ? std::optional(stretch) : std::nullopt;
}

// `size` means something different for each kind: the radius in x for a sphere, half sizes for a
// box, the radius and half the length for a capsule, the scale for a mesh. It is stored only when
// a shape is made, so slow changes add up until they pass the tolerance. The version tells a
// simulated body to rebuild its compound.
template <class Kind, class... Arguments>
void Volume::Become(Vector3 newSize, Arguments... arguments) {
    if (Is<Kind>() && glm::distance(size, newSize) < SIZE_TOLERANCE) return;
    size = newSize;
    shape = &storage.emplace<Kind>(arguments...);
    ++shapeVersion;
    // A box's margin lies within its size, so a smaller one only sharpens the edges. Bullet may
    // already have given a thin box less, which min preserves.
    if constexpr (std::is_same_v<Kind, btBoxShape>) shape->setMargin(std::min(shape->getMargin(), EDGE_ROUNDING));
    if constexpr (std::is_same_v<Kind, btConvexHullShape>) {
        shape->setMargin(EDGE_ROUNDING);
        shape->setLocalScaling(ToBullet(size));
    }
}

void Volume::Place(const btTransform& newPose) {
    pose = newPose;
    shape->getAabb(pose, box.tMins(), box.tMaxs());
}

void Volume::SetSphere(Vector3 center, float radius) {
    radius = std::max(radius, SMALLEST_SIZE);
    Become<btSphereShape>({radius, 0, 0}, radius);
    // Only the origin is set. The basis keeps whatever it held before, so it says nothing about
    // the object's rotation.
    pose.setOrigin(ToBullet(center));
    box = btDbvtVolume::FromCR(pose.getOrigin(), radius);
}

void Volume::SetBox(Vector3 center, Quaternion rotation, Vector3 halfSize) {
    halfSize = glm::max(halfSize, SMALLEST_SIZE);
    Become<btBoxShape>(halfSize, ToBullet(halfSize));
    Place(ToBullet(center, rotation));
}

void Volume::SetCapsule(Vector3 cap1, Vector3 cap2, float radius) {
    radius = std::max(radius, SMALLEST_SIZE);
    const float length = glm::distance(cap1, cap2);
    Become<btCapsuleShape>({radius, length / 2, 0}, radius, length);
    const btVector3 up(0, 1, 0);
    // Caps that nearly coincide give no usable direction, so the capsule stands upright. Caps at x
    // = 0 and x = 4 give a centre at 2, a half length of 2 and a y axis turned onto x.
    const btVector3 along = length > SMALLEST_SIZE ? ToBullet(cap2 - cap1) / length : up;
    Place(btTransform(shortestArcQuat(up, along).normalized(), ToBullet((cap1 + cap2) / 2.f)));
}

void Volume::SetMesh(Vector3 position, Quaternion rotation, Vector3 scale, const std::shared_ptr<TriangleShapes>& mesh,
                     bool asHull) {
    for (int axis = 0; axis < 3; ++axis) {
        // Negative scales beyond the minimum are kept, so a mirrored mesh stays mirrored.
        if (std::abs(scale[axis]) < SMALLEST_SIZE) scale[axis] = SMALLEST_SIZE;
    }
    if (triangles != mesh) {
        // The old shape refers to triangles that the old mesh owns, so it goes before they do.
        // Emptying the storage also keeps Become from holding on to it when the scale is the same.
        storage = std::monostate();
        triangles = mesh;
    }
    if (asHull) {
        const std::vector<btVector3>& corners = mesh->HullCorners();
        Become<btConvexHullShape>(scale, corners.front().m_floats, static_cast<int>(corners.size()));
    } else {
        Become<btScaledBvhTriangleMeshShape>(scale, &mesh->Surface(), ToBullet(scale));
    }
    Place(ToBullet(position, rotation));
}

Vector3 Volume::ClosestPoint(Vector3 point) const {
    if (IsSphere()) return PullToWithin(point, FromBullet(pose.getOrigin()), size.x);
    const Vector3 local = FromBullet(pose.invXform(ToBullet(point)));
    if (Is<btBoxShape>()) {
        const Vector3 inside = glm::clamp(local, -size, size);
        // Going to local space and back would alter a point inside by rounding, so the original is
        // returned.
        return inside == local ? point : FromBullet(pose(ToBullet(inside)));
    }
    if (Is<btCapsuleShape>()) {
        return PullToWithin(point, FromBullet(pose({0, std::clamp(local.y, -size.y, size.y), 0})), size.x);
    }
    // A sphere of radius 0 stands for the point, and passing the volume's own box as the region
    // takes in all its triangles.
    const Gap gap = GapTo(btSphereShape(0), ToBullet(point, NO_ROTATION), box);
    return gap.distance <= 0 ? point : FromBullet(gap.nearest);
}

bool Volume::Touches(const Volume& other) const {
    if (!Intersect(box, other.box)) return false;
    if (IsSphere() && other.IsSphere()) {
        const float reach = size.x + other.size.x;
        return pose.getOrigin().distance2(other.pose.getOrigin()) <= reach * reach;
    }
    // The pair is swapped so that `other` is convex and is the sphere if there is one. The swapped
    // call does not swap again, and two meshes never touch.
    if (!other.IsConvex() || IsSphere()) return IsConvex() && other.Touches(*this);
    if (other.IsSphere() && IsConvex()) {
        const Vector3 center = FromBullet(other.pose.getOrigin());
        return glm::distance(ClosestPoint(center), center) <= other.size.x;
    }
    return GapTo(*static_cast<const btConvexShape*>(other.shape), other.pose, other.box).distance <= 0;
}

Volume::Gap Volume::GapTo(const btConvexShape& other, const btTransform& otherPose, const btDbvtVolume& region) const {
    // If no triangle lies near the region, this unlimited distance is the answer.
    Gap least{Physics::UNLIMITED, otherPose.getOrigin()};
    const auto measure = [&](const btConvexShape& own, const btTransform& ownPose) {
        btGjkEpaSolver2::sResults cores;
        // Bullet measures between shapes stripped of their margins, which are subtracted
        // afterwards: spheres of radius 1 with centres 5 apart give 5 - 1 - 1 = 3. It fails when
        // even the stripped shapes overlap, and 0 then stands for touching.
        if (!btGjkEpaSolver2::Distance(&own, ownPose, &other, otherPose, {1, 0, 0}, cores)) {
            least.distance = 0;
        } else if (const float distance = cores.distance - own.getMargin() - other.getMargin();
                   distance < least.distance) {
            least = {distance, cores.witnesses[0]};
        }
    };
    if (IsConvex()) {
        measure(*static_cast<const btConvexShape*>(shape), pose);
        return least;
    }
    ForEachTriangle(region, [&measure](const btVector3& a, const btVector3& b, const btVector3& c) {
        btTriangleShape triangle(a, b, c);
        triangle.setMargin(0);
        measure(triangle, btTransform::getIdentity());
    });
    return least;
}

std::optional<CastHit> Volume::CastRay(Vector3 origin, Vector3 direction, Stretch stretch) const {
    // A ray that starts inside a convex shape does not hit it.
    if (IsConvex() && ClosestPoint(origin) == origin) return std::nullopt;
    if (Is<btBoxShape>()) return CastRayAtBox(origin, direction, stretch.to);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin + direction * stretch.from));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * stretch.to));
    // The blank object is only there because Bullet asks for one; the shape and pose are passed on
    // their own.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape, pose, result);
    if (!result.hasHit()) return std::nullopt;
    return HitAlong(stretch, result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld);
}

// Exact, where the general search loses its way on a box that is far wider than it is thick.
std::optional<CastHit> Volume::CastRayAtBox(Vector3 origin, Vector3 direction, float maxDistance) const {
    const btVector3 start = pose.invXform(ToBullet(origin));
    // A vector times a rotation matrix applies the inverse rotation, which takes the direction
    // into the box's space.
    const btVector3 along = ToBullet(direction) * pose.getBasis();
    Stretch inside{0, maxDistance};
    Vector3 normal = -direction;
    for (int axis = 0; axis < 3; ++axis) {
        const float enteredBefore = inside.from;
        if (!ClipToSlab(inside, along[axis], -size[axis] - start[axis], size[axis] - start[axis])) return std::nullopt;
        // The last axis to push the entry further out is that of the face the ray goes in by. From
        // x = -5 towards a half size of 1, x raises it from 0 to 4 and the normal points to -x.
        if (inside.from > enteredBefore) normal = FromBullet(pose.getBasis().getColumn(axis)) * -Sign(along[axis]);
    }
    return CastHit{{}, origin + direction * inside.from, normal, inside.from};
}

std::optional<CastHit> Volume::Cast(const Volume& convex, Vector3 direction, Stretch stretch) const {
    // The test is made where `convex` stands now, not at the start of the stretch. `convex` must
    // really be convex, as its shape is cast to one without a check.
    if (Touches(convex)) return std::nullopt;
    const btTransform from(convex.pose.getBasis(), convex.pose.getOrigin() + ToBullet(direction * stretch.from));
    const btTransform to(convex.pose.getBasis(), convex.pose.getOrigin() + ToBullet(direction * stretch.to));
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(convex.shape), from, to, &object, shape, pose,
                                        result, 0);
    if (!result.hasHit()) return std::nullopt;
    return HitAlong(stretch, result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld);
}

void Volume::ForEachTriangle(const btDbvtVolume& region, const TriangleVisitor& visit) const {
    if (const auto* surface = std::get_if<btScaledBvhTriangleMeshShape>(&storage)) {
        btVector3 low, high;
        // The region is turned into the mesh's space and boxed again, so it grows and triangles
        // somewhat outside it may be visited as well.
        btTransformAabb(region.Mins(), region.Maxs(), 0, pose.inverse(), low, high);
        WorldTriangles callback(pose, visit);
        surface->processAllTriangles(&callback, low, high);
    } else if (Is<btBoxShape>()) {
        // A box yields all 12 triangles whatever the region, while spheres, capsules and hulls
        // yield none.
        for (int face = 0; face < 6; ++face) {
            const auto corner = [&](float u, float v) {
                Vector3 local;
                // Face 4, for example, is the negative side of y, with u along z and v along x.
                local[face % 3] = face < 3 ? 1 : -1;
                local[(face + 1) % 3] = u;
                local[(face + 2) % 3] = v;
                return pose(ToBullet(local * size));
            };
            visit(corner(-1, -1), corner(1, -1), corner(1, 1));
            visit(corner(-1, -1), corner(1, 1), corner(-1, 1));
        }
    }
}

}  // namespace engine
