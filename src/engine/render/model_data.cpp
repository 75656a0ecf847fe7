/*
 * Stores models as bytes, reads them back and turns bone poses into matrices. The format has no
 * field tags, so WriteModel and ReadModel must handle the same fields in the same order, with each
 * list led by its 32-bit count. ReadModel releases a model only when its bytes are used up exactly
 * and IsConsistentModel has accepted its cross references. The skinning relies on the bone order
 * checked there.
 */
#include "engine/render/model_data.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// On a little-endian machine the lowest byte, 0x4d or "M", comes first, so the letters stand in
// reading order.
constexpr uint32_t MODEL_SIGNATURE = 0x314c444d;  // "MDL1"

class ModelWriter {
public:
    // Copies the value's memory as it is, so T must be trivially copyable, and a changed struct
    // layout changes the format.
    template <class T>
    void Value(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // Strings go this way too: "ab" takes six bytes, four for the count and two for the letters.
    template <class List>
    void Values(const List& values) {
        Value(static_cast<uint32_t>(values.size()));
        for (const auto& value : values) Value(value);
    }

    std::string bytes;
};

// Reading past the end yields zeros and is remembered, so that one check at the end suffices.
class ModelReader {
public:
    // Keeps a view only; the bytes must outlive the reader.
    explicit ModelReader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    T Value() {
        T value{};
        Take(&value, sizeof value);
        return value;
    }

    // A count of items that take at least `itemSize` bytes each; 0 when so many cannot follow.
    size_t Count(size_t itemSize) {
        const size_t count = Value<uint32_t>();
        // With 100 bytes left and items of 12, at most 8 can follow, so a count of 10 breaks the
        // reader. This stops a damaged count from causing a huge allocation, and dividing avoids
        // an overflow in count * itemSize.
        isBroken = isBroken || count > rest.size() / itemSize;
        return isBroken ? 0 : count;
    }

    template <class List>
    void Values(List& values) {
        constexpr size_t ITEM_SIZE = sizeof(typename List::value_type);
        values.resize(Count(ITEM_SIZE));
        if (!values.empty()) Take(values.data(), values.size() * ITEM_SIZE);
    }

    bool HasReadExactlyAll() const { return !isBroken && rest.empty(); }

private:
    void Take(void* target, size_t size) {
        // Once broken, the reader stays so and copies nothing more, which leaves the zeros that
        // Value starts from.
        isBroken = isBroken || size > rest.size();
        if (isBroken) return;
        std::memcpy(target, rest.data(), size);
        rest.remove_prefix(size);
    }

    std::string_view rest;
    bool isBroken = false;
};

bool HasOrderedSkeleton(const ModelData& model) {
    if (model.bones.size() > ModelData::MAX_BONES) return false;
    for (int index = 0; const ModelBone& bone : model.bones) {
        // The comparison uses the index before it is raised, so a parent must come before its
        // child: bone 0 can only have -1, and bone 2 can have -1, 0 or 1.
        if (bone.parent < -1 || bone.parent >= index++) return false;
    }
    return true;
}

bool IsConsistentModel(const ModelData& model) {
    const size_t vertexCount = model.vertices.size();
    // A model without bones counts as having one, so that its vertices may name bone 0.
    const size_t boneCount = std::max<size_t>(model.bones.size(), 1);
    const auto namesVertex = [&](uint16_t index) { return index < vertexCount; };
    const auto namesBones = [&](const ModelVertex& vertex) { return std::ranges::max(vertex.bones) < boneCount; };
    const auto coversVertices = [&](const BlendShape& shape) {
        return shape.positionOffsets.size() == vertexCount && shape.normalOffsets.size() == vertexCount;
    };
    return vertexCount <= ModelData::MAX_VERTICES && model.indices.size() % 3 == 0 && HasOrderedSkeleton(model) &&
           std::ranges::all_of(model.indices, namesVertex) && std::ranges::all_of(model.vertices, namesBones) &&
           std::ranges::all_of(model.blendShapes, coversVertices);
}

}  // namespace

int ModelData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &ModelBone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

void ModelData::FitBounds() {
    // Starting from a real vertex keeps the origin out of the box unless the model reaches it.
    boundsMin = boundsMax = vertices.empty() ? Vector3(0.0f) : vertices.front().position;
    for (const ModelVertex& vertex : vertices) {
        boundsMin = glm::min(boundsMin, vertex.position);
        boundsMax = glm::max(boundsMax, vertex.position);
    }
}

// Each matrix takes a point from rest to its posed place. `pose` and `matrices` must hold at least
// as many items as `bones`.
void ComputeSkinMatrices(std::span<const ModelBone> bones, std::span<const BonePose> pose,
                         std::span<Matrix4> matrices) {
    for (size_t index = 0; index < bones.size(); ++index) {
        const ModelBone& bone = bones[index];
        glm::mat3 axes = glm::mat3_cast(pose[index].rotation);
        // Scaling the columns of the rotation applies the scale first, along the bone's unrotated
        // axes.
        for (int axis = 0; axis < 3; ++axis) axes[axis] *= pose[index].scale[axis];
        Matrix4 local(axes);
        // Keeps the pivot fixed apart from the offset. With the pivot at y = 2, scale 2 and no
        // turn or offset, the shift is 2 - 4 = -2, so y = 2 stays at 2 and y = 3 goes to 4.
        local[3] = Vector4(bone.pivot + pose[index].offset - axes * bone.pivot, 1.0f);
        // The parent's matrix is already complete, as parents stand earlier in the list.
        matrices[index] = bone.parent < 0 ? local : matrices[static_cast<size_t>(bone.parent)] * local;
    }
}

std::string WriteModel(const ModelData& model) {
    ModelWriter writer;
    writer.Value(MODEL_SIGNATURE);
    writer.Values(model.bodyPlan);
    writer.Values(model.vertices);
    writer.Values(model.indices);
    writer.Value(static_cast<uint32_t>(model.bones.size()));
    for (const ModelBone& bone : model.bones) {
        writer.Values(bone.name);
        writer.Value(bone.parent);
        writer.Value(bone.pivot);
    }
    writer.Value(static_cast<uint32_t>(model.blendShapes.size()));
    for (const BlendShape& shape : model.blendShapes) {
        writer.Values(shape.name);
        writer.Values(shape.positionOffsets);
        writer.Values(shape.normalOffsets);
    }
    // A member is not moved out by a plain return, so the move spares a copy of the bytes.
    return std::move(writer.bytes);
}

std::optional<ModelData> ReadModel(std::string_view bytes) {
    ModelReader reader(bytes);
    if (reader.Value<uint32_t>() != MODEL_SIGNATURE) return std::nullopt;
    ModelData model;
    reader.Values(model.bodyPlan);
    reader.Values(model.vertices);
    reader.Values(model.indices);
    // The least a bone can take: the count of an empty name, the parent and the pivot. It must
    // follow what WriteModel writes for a bone.
    model.bones.resize(reader.Count(sizeof(uint32_t) + sizeof(int) + sizeof(Vector3)));
    for (ModelBone& bone : model.bones) {
        reader.Values(bone.name);
        bone.parent = reader.Value<int>();
        bone.pivot = reader.Value<Vector3>();
    }
    // A shape takes at least the counts of its three lists, 12 bytes.
    model.blendShapes.resize(reader.Count(3 * sizeof(uint32_t)));
    for (BlendShape& shape : model.blendShapes) {
        reader.Values(shape.name);
        reader.Values(shape.positionOffsets);
        reader.Values(shape.normalOffsets);
    }
    // Leftover bytes are refused as well as missing ones.
    if (!reader.HasReadExactlyAll() || !IsConsistentModel(model)) return std::nullopt;
    // The bounds are not stored, so they are worked out from the vertices.
    model.FitBounds();
    return model;
}

}  // namespace engine
