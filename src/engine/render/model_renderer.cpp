/*
 * Turns a mesh, a pose and blend shape weights into draw entries for a view. The setters store
 * values and raise stale flags; skin matrices and reshaped vertices are worked out when next asked
 * for, so several edits between draws cost one recomputation. Submit widens the culling sphere for
 * a deformed model and builds shaped geometry and skin only once the sphere has passed the
 * builder's test.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/drawing/draw_list_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Poses and blend shapes reach beyond the bounds of the rest pose.
constexpr float DEFORMED_REACH = 1.4f;

}  // namespace

REGISTER(ModelRenderer);

void ModelRenderer::SetMesh(Handle<Mesh> value) {
    model = value;
    pose.clear();
    blendShapeWeights.clear();
    // ShapedGeometry refreshes only the vertices of an existing copy, so the copy has to go for
    // the new mesh's indices and parts to be picked up.
    shaped.reset();
    isPosed = false;
    isSkinStale = true;
    isShapeStale = true;
}

const ModelData& ModelRenderer::Data() const {
    static const ModelData NO_MODEL;
    return model ? model->Data() : NO_MODEL;
}

// The skin is sized with the pose, which is often first posed long before it is first drawn.
void ModelRenderer::FitSkeleton() const {
    // Entries that already exist keep their values, and added ones start at the rest pose.
    pose.resize(Data().bones.size());
    skin.resize(pose.size());
}

std::span<BonePose> ModelRenderer::EditPose() {
    FitSkeleton();
    isPosed = true;
    // Raised when the span is handed out, not when it is written. Once Skin has lowered it, writes
    // through a span kept from earlier go unnoticed.
    isSkinStale = true;
    return pose;
}

std::span<const BonePose> ModelRenderer::Pose() const {
    FitSkeleton();
    return pose;
}

std::span<const Matrix4> ModelRenderer::Skin() const {
    if (std::exchange(isSkinStale, false)) {
        // The flag starts raised while both lists are still empty, and ComputeSkinMatrices needs
        // them as long as the bones.
        FitSkeleton();
        ComputeSkinMatrices(Data().bones, pose, skin);
    }
    return skin;
}

const Matrix4& ModelRenderer::SkinMatrix(int bone) const {
    static const Matrix4 AT_REST(1.0f);
    const std::span<const Matrix4> matrices = Skin();
    return bone >= 0 && bone < std::ssize(matrices) ? matrices[bone] : AT_REST;
}

float ModelRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0.0f;
}

void ModelRenderer::SetBlendShapeWeight(int index, float weight) {
    // An equal weight leaves the geometry alone, so setting the same value every frame costs
    // nothing. The list stays empty until a first non-zero weight is set.
    if (index >= 0 && index < BlendShapeCount() && weight != GetBlendShapeWeight(index)) {
        blendShapeWeights.resize(BlendShapeCount());
        blendShapeWeights[index] = weight;
        isShapeStale = true;
    }
}

bool ModelRenderer::IsShaped() const {
    return std::ranges::any_of(blendShapeWeights, [](float weight) { return weight != 0.0f; });
}

const std::shared_ptr<const Geometry>& ModelRenderer::ShapedGeometry() {
    if (!std::exchange(isShapeStale, false)) {
        return shapedForDrawing;
    }
    const Geometry& rest = *model->Shared();
    if (!shaped) {
        shaped = std::make_shared<Geometry>(rest);
        // A second pointer to the same object, since returning `shaped` itself would convert to a
        // temporary that the returned reference outlives.
        shapedForDrawing = shaped;
    }
    std::vector<ModelVertex>& vertices = shaped->data.vertices;
    // Starts again from the rest vertices, or the offsets of earlier calls would add up. A weight
    // of 50 then gives 0.5, so an offset of 0.2 moves its vertex by 0.1.
    vertices = rest.data.vertices;
    for (int index = 0; index < BlendShapeCount(); ++index) {
        const float weight = GetBlendShapeWeight(index) / FULL_BLEND_WEIGHT;
        const BlendShape& shape = rest.data.blendShapes[index];
        for (std::size_t vertex = 0; weight != 0.0f && vertex < vertices.size(); ++vertex) {
            vertices[vertex].position += shape.positionOffsets[vertex] * weight;
            vertices[vertex].normal += shape.normalOffsets[vertex] * weight;
        }
    }
    shaped->gpuId.Touch();
    return shapedForDrawing;
}

Bounds ModelRenderer::WorldBounds() const {
    return Bounds::FromCorners(Data().boundsMin, Data().boundsMax).Transformed(Owner().WorldMatrix());
}

void ModelRenderer::Submit(DrawListBuilder& builder) {
    const Mesh* mesh = model.Get();
    if (!mesh) {
        return;
    }
    const Matrix4& transform = Owner().WorldMatrix();
    const bool isShaped = IsShaped();
    BoundingSphere sphere = mesh->SphereAt(transform);
    if (isPosed || isShaped) {
        sphere.radius *= DEFORMED_REACH;
    }
    // A pose may carry the whole body away from its object, as a ragdoll's does.
    if (isPosed && !pose.empty()) {
        // The zero w leaves out the object's translation but keeps its rotation and scale. A root
        // offset of (3, 0, 4) on an unscaled object adds 5 to the radius.
        sphere.radius += Length(Vector3(transform * Vector4(pose[0].offset, 0.0f)));
    }
    if (sphere.radius <= 0.0f || !builder.MayShow(sphere.center, sphere.radius)) {
        return;
    }
    MarkVisible();
    const std::shared_ptr<const Geometry>& geometry = isShaped ? ShapedGeometry() : mesh->Shared();
    for (int part = 0; part < std::ssize(geometry->parts); ++part) {
        builder.AddModel({geometry, transform, sphere.center, sphere.radius, part, MaterialOf(part), tint,
                          isPosed ? Skin() : std::span<const Matrix4>(), shadow, shadowSize, sortingOrder});
    }
}

}  // namespace engine
