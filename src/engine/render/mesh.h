#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gpu_id.h"
#include "engine/render/model_data.h"
#include "engine/resources/asset.h"

namespace engine {

// Triangles as they are drawn. Draw lists share ownership, so a picture can be rasterised after its objects are gone.
struct Geometry {
    // A stretch of the indices that is drawn with one material.
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    ModelData data;
    std::vector<Part> parts;
    GpuId gpuId;
};

struct BoundingSphere {
    Vector3 center{0.0f};
    float radius = 0.0f;
};

// White, one unit across, centred on the origin.
enum class MeshShape {
    None,
    Quad,   // upright, facing -z
    Plane,  // lying, facing up
    Disc,   // lying, facing up
    Sphere,
};

// A baked model ("creatures/dino"), a plain shape ({"shape": "Quad"}), or triangles put together at run time.
// A baked model's file is read when its triangles are first needed.
class Mesh : public Asset {
public:
    static constexpr std::string_view FOLDER = "models";

    struct Piece {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Matrix4 transform{1.0f};
    };

    bool Load(const ResourceFile& file) override;

    const ModelData& Data() const { return Shared()->data; }
    std::span<const ModelVertex> Vertices() const { return Data().vertices; }
    // In the mesh's own space, at rest.
    Bounds LocalBounds() const;
    BoundingSphere SphereAt(const Matrix4& transform) const;
    int SubMeshCount() const { return static_cast<int>(Shared()->parts.size()); }

    void SetData(ModelData data);
    // Becomes the given pieces, each a sub-mesh of its own and unskinned. Pieces beyond ModelData::MAX_VERTICES
    // are left out, which is reported as an error.
    void Combine(std::span<const Piece> pieces);

    // Never null; empty for a model that cannot be read.
    const std::shared_ptr<const Geometry>& Shared() const;

private:
    ModelData Read() const;

    MeshShape shape = MeshShape::None;
    mutable std::shared_ptr<const Geometry> geometry;

    AUTHORED(Mesh, Asset, shape);
};

}  // namespace engine
