/*
 * Prepares collision data from a mesh's geometry on first demand and shares it through a map of
 * weak pointers, so it lasts only as long as someone holds it. Surface keeps the exact triangles,
 * and HullCorners a convex outline with fewer points where Bullet can reduce it.
 */
#include "engine/physics/simulation/triangle_shapes.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <map>

#include "engine/object/global.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

Global<std::map<const Geometry*, std::weak_ptr<TriangleShapes>>> shapesInUse;

}  // namespace

std::shared_ptr<TriangleShapes> TriangleShapes::Of(const Mesh& mesh) {
    const std::shared_ptr<const Geometry>& geometry = mesh.Shared();
    if (geometry->data.indices.empty()) return nullptr;
    // Entries are keyed by address, which a new geometry may reuse once the old one is gone. A
    // live entry keeps its geometry alive, so sweeping the expired ones first prevents a mix-up.
    std::erase_if(*shapesInUse, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<TriangleShapes>& known = (*shapesInUse)[geometry.get()];
    std::shared_ptr<TriangleShapes> shapes = known.lock();
    if (!shapes) known = shapes = std::make_shared<TriangleShapes>(geometry);
    return shapes;
}

TriangleShapes::TriangleShapes(std::shared_ptr<const Geometry> source) : geometry(std::move(source)) {}

btBvhTriangleMeshShape& TriangleShapes::Surface() {
    if (surface) return *surface;
    const ModelData& data = geometry->data;
    const auto corner = [&](std::size_t index) { return ToBullet(data.vertices[data.indices[index]].position); };
    // One or two indices left at the end are ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // The shape refers to `triangles` without copying it, so the two must live together.
    surface = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    return *surface;
}

const std::vector<btVector3>& TriangleShapes::HullCorners() {
    if (!hullCorners.empty()) return hullCorners;
    btConvexHullShape exact;
    // With a margin, the sampled corners would lie outside the mesh.
    exact.setMargin(0);
    for (const ModelVertex& vertex : geometry->data.vertices) exact.addPoint(ToBullet(vertex.position), false);
    btShapeHull simplified(&exact);
    if (simplified.buildHull(0)) {
        hullCorners.assign(simplified.getVertexPointer(), simplified.getVertexPointer() + simplified.numVertices());
    } else {
        hullCorners.assign(exact.getUnscaledPoints(), exact.getUnscaledPoints() + exact.getNumPoints());
    }
    return hullCorners;
}

}  // namespace engine
