#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// One vertex of a baked model, laid out for direct upload. Bytes stand for 0..1, except `bones`.
struct ModelVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    std::array<uint8_t, 4> color{255, 255, 255, 255};  // sRGB and alpha
    uint8_t gloss = 0;
    uint8_t occlusion = 255;  // 255 is fully open
    uint8_t unlit = 0;        // 255 shows the plain colour
    uint8_t outline = 255;    // 0 on eyes, spots and leaves, which an outline pass must not push out
    std::array<uint8_t, 2> bones{0, 0};
    uint8_t firstBoneWeight = 255;  // the second bone has the rest
    uint8_t padding = 0;
};
static_assert(sizeof(ModelVertex) == 36);

// A joint. At rest every bone has the model's own axes, so a pivot is all that places it.
struct ModelBone {
    std::string name;
    int parent = -1;      // always an earlier bone; -1 for the root
    Vector3 pivot{0.0f};  // in model space
};

// How a bone differs from its rest pose, about its pivot and in its parent's axes. The default is the rest pose.
struct BonePose {
    Vector3 offset{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

// What full weight adds to each vertex, before skinning. Both lists are as long as the model's vertices.
struct BlendShape {
    std::string name;
    std::vector<Vector3> positionOffsets;
    std::vector<Vector3> normalOffsets;
};

// A baked model: y up, facing +z. The outside of a triangle (a, b, c) is where cross(b - a, c - a) points, which
// in our left-handed space is the side from which it looks clockwise. Thin sheets carry both faces.
struct ModelData {
    static constexpr std::string_view EXTENSION = ".model";
    static constexpr size_t MAX_BONES = 32;
    static constexpr size_t MAX_VERTICES = 65535;

    std::vector<ModelVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<ModelBone> bones;  // a baked model has at least "root", which is bone 0
    std::vector<BlendShape> blendShapes;
    Vector3 boundsMin{0.0f};  // of the rest pose
    Vector3 boundsMax{0.0f};
    std::string bodyPlan;  // path of the animator controller that suits the skeleton; empty for props

    size_t TriangleCount() const { return indices.size() / 3; }
    // The bone's index, or -1.
    int FindBone(std::string_view name) const;
    void FitBounds();
};

// For each bone, the matrix that takes a rest-pose point in model space to its posed place in model space.
// All three lists have the same length.
void ComputeSkinMatrices(std::span<const ModelBone> bones, std::span<const BonePose> pose, std::span<Matrix4> matrices);

std::string WriteModel(const ModelData& model);
// None when the bytes are not a whole, consistent model; every index of a returned model is in range.
std::optional<ModelData> ReadModel(std::string_view bytes);

}  // namespace engine
