/*
 * Bakes a described model into the engine's binary form in two stages. Describe gathers all the
 * files involved into one text, and Bake works from that text alone. Sculpt builds the extras,
 * meshes the parts with the triangles left over, and then adds attachments, each of which is
 * sculpted by the same function. The result is packed into compact vertices, given its blend
 * shapes and finally scaled and moved as a whole.
 */
#include "bake/models/model_baker.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <algorithm>

#include "bake/models/blend_shapes.h"
#include "bake/models/decals.h"
#include "bake/models/lofts.h"
#include "bake/models/part_meshing.h"
#include "bake/models/solids.h"

namespace bake {
namespace {

constexpr int DEFAULT_TRIANGLES = 600;
constexpr size_t FEWEST_PART_TRIANGLES = 24;
constexpr std::array BODY_PLANS = {"blob", "swimmer", "four_legged", "hopper", "two_legged", "flyer"};

struct ExtraKind {
    const char* key;
    void (*add)(Sculpture&, const Field&);
};

constexpr ExtraKind EXTRA_KINDS[] = {{"eye", AddEyes},     {"spots", AddSpots}, {"tube", AddTubes}, {"leaf", AddLeaves},
                                     {"lathe", AddLathes}, {"slab", AddSlabs},  {"block", AddSlabs}};

void AddExtra(Sculpture& sculpture, const Field& item) {
    // The first key in table order decides, so an item with two of these keys is treated as the
    // earlier kind.
    for (const ExtraKind& kind : EXTRA_KINDS) {
        if (item[kind.key]) return kind.add(sculpture, item);
    }
    item.Fail("expected one of eye, spots, tube, leaf, lathe, slab and block");
}

void AddParts(Sculpture& sculpture, const Description& description) {
    const Field triangles = description.Setting("triangles");
    const auto budget = static_cast<size_t>(triangles.IntegerOr(DEFAULT_TRIANGLES, 1, 20000));
    if (sculpture.parts.empty()) return;
    // Extras are never simplified, so they must leave room for the parts: with a budget of 600,
    // 576 extra triangles pass and 577 fail. Checking the sum first also keeps the unsigned
    // subtraction below from wrapping around.
    if (sculpture.TriangleCount() + FEWEST_PART_TRIANGLES > budget) {
        triangles.Fail(fmt::format("the extras alone take {} of {}", sculpture.TriangleCount(), budget));
    }
    // A larger budget gets a finer default grid: 600 triangles use 60, 1000 use 80 and 2000 use
    // 110.
    const int usualGrid = budget >= 2000 ? 110 : budget >= 1000 ? 80 : 60;
    MeshParts(sculpture, description.Setting("grid").IntegerOr(usualGrid, 8, 200), budget - sculpture.TriangleCount());
}

// There is no rotation here, which is why its users can leave normals as they are.
Placement ReadOverallPlacement(const Description& description) {
    return {.origin = ReadVectorOr(description.Setting("offset"), Vector3(0.0f)),
            .scale = description.Setting("scale").NumberOr(1.0f, 1e-3f, 1e3f)};
}

// Declared early because Sculpt and AddAttachment call each other. The recursion ends because
// GatherModel rejects models that contain themselves.
Sculpture Sculpt(const Description& description, const Palette& recolours);

void AddAttachment(Sculpture& sculpture, const Field& item) {
    item.Allow({"model", "name", "bone", "palette"}, PLACEMENT_KEYS);
    Palette recolours;
    for (const auto& [name, color] : item["palette"].Members()) recolours.Set(name, color, sculpture.palette);
    const Description description(item["model"]);
    // Sculpted once and then copied for each placement. The attached model spends its own triangle
    // budget, not that of its host.
    const Sculpture attached = Sculpt(description, recolours);
    const Placement own = ReadOverallPlacement(description);

    for (const Placement& placement : ReadPlacements(item)) {
        // All points of a copy share one skin, so it moves as a single piece. Without a named bone
        // it takes the skin near its origin, provided that the host has parts to follow.
        const bool followsSurface = !item["bone"] && !sculpture.parts.empty();
        const Skin skin = followsSurface ? sculpture.SkinNear(placement.origin)
                                         : sculpture.rig.ReadChain(item["bone"], placement.origin.x).At(0.0f);
        const auto first = static_cast<uint32_t>(sculpture.points.size());
        for (Point point : attached.points) {
            point.position = placement.ToModel(own.ToModel(point.position));
            point.normal = placement.axes * point.normal;
            point.skin = skin;
            sculpture.Add(point);
        }
        for (const uint32_t index : attached.indices) sculpture.indices.push_back(first + index);
        // Mirroring turns triangles inside out. Reversing the indices just added restores their
        // winding: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        if (placement.IsMirrored()) {
            std::reverse(sculpture.indices.end() - std::ssize(attached.indices), sculpture.indices.end());
        }
    }
}

Sculpture Sculpt(const Description& description, const Palette& recolours) {
    Sculpture sculpture(description, recolours);
    for (const Field& item : description.Items("extras")) AddExtra(sculpture, item);
    AddParts(sculpture, description);

    // The body is centred before anything is attached, so a hat or a tool does not shift it. With
    // no points at all, the corners of the empty box cancel out and the centre is the origin.
    Extent extent;
    for (const Point& point : sculpture.points) extent.Include(point.position, 0.0f);
    sculpture.rig.CentreBody((extent.low + extent.high) / 2.0f);

    for (const Field& item : description.Items("attach")) AddAttachment(sculpture, item);
    return sculpture;
}

// Rounds to the nearest step, so 0.5 becomes 128. Clamping comes first because converting a float
// outside the range of a byte is undefined.
uint8_t ToByte(float fraction) {
    return static_cast<uint8_t>(glm::clamp(fraction, 0.0f, 1.0f) * 255.0f + 0.5f);
}

engine::ModelVertex Packed(const Point& point) {
    return {.position = point.position,
            .normal = point.normal,
            .color = {ToByte(point.color.r), ToByte(point.color.g), ToByte(point.color.b), 255},
            .gloss = ToByte(point.gloss),
            .occlusion = ToByte(point.occlusion),
            .unlit = ToByte(point.glow),
            .outline = ToByte(point.isOutlined),
            .bones = {static_cast<uint8_t>(point.skin.first), static_cast<uint8_t>(point.skin.second)},
            .firstBoneWeight = ToByte(point.skin.firstWeight)};
}

// Merges equal vertices, drops unused ones, and orders the triangles so that few vertices are shaded twice.
void PackMesh(const Sculpture& sculpture, engine::ModelData& model) {
    std::vector<engine::ModelVertex> vertices;
    // Packing comes before merging, so points whose colours round to the same bytes can become one
    // vertex. Points that differ in their normal stay apart, which preserves hard edges.
    std::ranges::transform(sculpture.points, std::back_inserter(vertices), Packed);
    std::vector<uint32_t> indices = sculpture.indices;
    std::vector<uint32_t> remap(vertices.size());
    constexpr size_t STRIDE = sizeof(engine::ModelVertex);
    // The remap returns the number of distinct vertices, which sizes the final buffer. Both
    // buffers must then go through the same remap before the triangles are reordered.
    model.vertices.resize(meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                      vertices.size(), STRIDE));
    meshopt_remapVertexBuffer(model.vertices.data(), vertices.data(), vertices.size(), STRIDE, remap.data());
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), model.vertices.size());
    model.indices.assign(indices.begin(), indices.end());
}

// The root stays at the origin, which is where a creature meets the ground.
void PlaceModel(engine::ModelData& model, const Placement& placement) {
    for (engine::ModelVertex& vertex : model.vertices) vertex.position = placement.ToModel(vertex.position);
    for (engine::ModelBone& bone : model.bones) {
        if (bone.parent >= 0) bone.pivot = placement.ToModel(bone.pivot);
    }
    for (engine::BlendShape& shape : model.blendShapes) {
        // Offsets are differences between positions, so they take the scale but not the move.
        for (Vector3& offset : shape.positionOffsets) offset *= placement.scale;
    }
}

// A model without a plan gets an empty name; "hopper" gives "plans/hopper".
std::string ReadBodyPlan(const Field& plan) {
    if (!plan) return "";
    if (std::ranges::count(BODY_PLANS, plan.Text()) == 0) {
        plan.Fail(fmt::format("expected one of {}", fmt::join(BODY_PLANS, ", ")));
    }
    return "plans/" + plan.Text();
}

}  // namespace

std::string_view ModelBaker::Extension() const {
    return engine::ModelData::EXTENSION;
}

std::string ModelBaker::Describe(const Sources& sources, const std::string& name) const {
    return GatherModel(sources, name).dump();
}

std::string ModelBaker::Bake(const std::string& text) const {
    const Document gathered = Document::parse(text);
    const Description description{Field(gathered)};
    const Sculpture sculpture = Sculpt(description, {});
    if (sculpture.indices.empty()) throw Fault("", "the model has no triangles");

    engine::ModelData model;
    model.bodyPlan = ReadBodyPlan(description.Setting("plan"));
    model.bones = sculpture.rig.Bones();
    PackMesh(sculpture, model);
    // MakeBlendShape is given the packed model, so the vertices must already be in their final
    // order. PlaceModel has to follow, since it scales the offsets made here together with the
    // vertices.
    for (const auto& [name, warps] : description.Table("blendShapes")) {
        model.blendShapes.push_back(MakeBlendShape(name, warps, model));
    }
    PlaceModel(model, ReadOverallPlacement(description));
    return engine::WriteModel(model);
}

}  // namespace bake
