#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_mode.h"

namespace engine {

// Draws a mesh at its object's pose. A model with bones is skinned: its skeleton lives here, not among the scene's
// objects, and stays at rest until something writes the pose.
class ModelRenderer : public Renderer {
public:
    static constexpr float FULL_BLEND_WEIGHT = 100.0f;

    Handle<Mesh> SharedMesh() const { return model; }
    // Also puts the pose and the blend shapes back to rest.
    void SetMesh(Handle<Mesh> value);
    // Empty without a mesh.
    const ModelData& Data() const;
    bool IsSkinned() const { return Data().bones.size() > 1; }

    // One entry for each bone, to be written at once: the skin is recomputed when it is next needed.
    std::span<BonePose> EditPose();
    std::span<const BonePose> Pose() const;
    // Takes a rest-pose point in model space to its posed place in model space. Identity for an unknown bone.
    const Matrix4& SkinMatrix(int bone) const;

    int BlendShapeCount() const { return static_cast<int>(Data().blendShapes.size()); }
    // Weights run from 0 to FULL_BLEND_WEIGHT. A shape that the model lacks reads as 0 and is not written.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() const override;
    void Submit(DrawListBuilder& builder) override;

    Color tint = WHITE;  // multiplies the material's colour; costs no draw call
    ShadowMode shadow = ShadowMode::Auto;
    float shadowSize = 1.0f;  // scales a blob

private:
    void FitSkeleton() const;
    bool IsShaped() const;
    std::span<const Matrix4> Skin() const;
    const std::shared_ptr<const Geometry>& ShapedGeometry();

    Handle<Mesh> model;
    std::vector<float> blendShapeWeights;

    mutable std::vector<BonePose> pose;
    mutable std::vector<Matrix4> skin;
    mutable bool isSkinStale = true;
    bool isPosed = false;
    std::shared_ptr<Geometry> shaped;
    std::shared_ptr<const Geometry> shapedForDrawing;
    bool isShapeStale = true;

    AUTHORED(ModelRenderer, Renderer, model, tint, shadow, shadowSize, blendShapeWeights);
};

}  // namespace engine
