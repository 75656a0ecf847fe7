/*
 * Describes a mesh's triangles or their hull, from shapes fetched on first need and kept until
 * SetMesh drops them. Only a successful fetch is kept, so a collider without a mesh looks again at
 * each description.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/triangle_shapes.h"
#include "engine/physics/simulation/volume.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(MeshCollider);

void MeshCollider::SetMesh(Handle<Mesh> newMesh) {
    mesh = newMesh;
    shapes.reset();
    Reshape();
}

void MeshCollider::Describe(Volume& volume) const {
    if (!shapes) {
        const Handle<ModelRenderer> renderer = Owner().GetComponent<ModelRenderer>();
        const Handle<Mesh> source = mesh || !renderer ? mesh : renderer->SharedMesh();
        if (source) shapes = TriangleShapes::Of(*source);
    }
    // Without shapes the volume is still defined, as a sphere of radius 0 at the object.
    if (!shapes) return volume.SetSphere(Owner().Position(), 0);
    const bool asHull = isConvex || IsTrigger() || AttachedBody();
    volume.SetMesh(Owner().Position(), Owner().Rotation(), Owner().WorldScale(), shapes, asHull);
}

}  // namespace engine
