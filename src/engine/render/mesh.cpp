/*
 * Supplies a mesh's triangles, from a baked file, a plain shape, given data or joined pieces, and
 * measures their extent. Whatever the source, they end in one Geometry, which Shared builds
 * through Read when first asked and then keeps. SetData and Combine put a new Geometry in place of
 * the old one instead of altering it, so whoever shares the old one keeps its triangles unchanged.
 */
#include "engine/render/mesh.h"

#include "engine/resources/resources.h"

namespace engine {
namespace {

// A sheet of (columns + 1) x (rows + 1) vertices, whose outside is where the columns run right and the rows run up.
template <class VertexAt>
ModelData MakeSheet(int columns, int rows, VertexAt vertexAt) {
    ModelData data;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int corner = static_cast<int>(data.vertices.size());
            // The callback gets the vertex's place as shares from 0 to 1 along the columns and the
            // rows.
            data.vertices.push_back(vertexAt(Vector2(column, row) / Vector2(columns, rows)));
            if (row < rows && column < columns) {
                const int above = corner + columns + 1;
                // With one column and one row, corner is 0 and above is 2, which gives the
                // triangles 0 2 3 and 0 3 1. The order decides which side is the outside. The last
                // row and column start no cell.
                for (const int index : {corner, above, above + 1, corner, above + 1, corner + 1}) {
                    data.indices.push_back(static_cast<std::uint16_t>(index));
                }
            }
        }
    }
    data.FitBounds();
    return data;
}

ModelData MakeShape(MeshShape shape) {
    const auto around = [](float share) {
        return Vector3(std::cos(share * 2.0f * PI), 0.0f, std::sin(share * 2.0f * PI));
    };
    switch (shape) {
        case MeshShape::Quad:
            return MakeSheet(1, 1, [](Vector2 at) { return ModelVertex{Vector3(at - 0.5f, 0.0f), -FORWARD}; });
        case MeshShape::Plane:
            return MakeSheet(1, 1, [](Vector2 at) { return ModelVertex{{at.x - 0.5f, 0.0f, at.y - 0.5f}, UP}; });
        case MeshShape::Disc:
            // Row 0 is the rim and row 1 lies wholly in the centre, so one of the two triangles in
            // each cell has no area.
            return MakeSheet(48, 1, [&](Vector2 at) { return ModelVertex{around(at.x) * 0.5f * (1.0f - at.y), UP}; });
        case MeshShape::Sphere:
            return MakeSheet(24, 12, [&](Vector2 at) {
                // The rows run from the lowest point at share 0 to the highest at 1. The normal
                // has length 1, so half of it is the position on a sphere one unit across.
                const Vector3 normal = around(at.x) * std::sin(at.y * PI) - UP * std::cos(at.y * PI);
                return ModelVertex{normal * 0.5f, normal};
            });
        case MeshShape::None: break;
    }
    return {};
}

std::shared_ptr<const Geometry> WholeGeometry(ModelData data) {
    auto geometry = std::make_shared<Geometry>();
    // An empty model gets no part, so it counts no sub-meshes and AppendPiece can rely on a part
    // having indices.
    if (!data.indices.empty()) {
        geometry->parts.push_back({0, static_cast<std::uint32_t>(data.indices.size())});
    }
    geometry->data = std::move(data);
    return geometry;
}

// False when the vertices would not fit.
bool AppendPiece(const Mesh::Piece& piece, Geometry& target) {
    const Geometry& source = *piece.mesh->Shared();
    const Geometry::Part part = source.parts.at(piece.subMesh);
    const std::span<const std::uint16_t> indices =
        std::span(source.data.indices).subspan(part.firstIndex, part.indexCount);
    // Only the stretch of vertices that this part uses is copied. With start 100 and indices from
    // 40 to 59, twenty vertices are added, the last at 119, and index 45 becomes 105.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const std::size_t start = target.data.vertices.size();
    if (start + highest - lowest >= ModelData::MAX_VERTICES) {
        return false;
    }
    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(piece.transform)));
    for (ModelVertex vertex : std::span(source.data.vertices).subspan(lowest, highest - lowest + 1)) {
        vertex.position = TransformPoint(piece.transform, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        // The combined model has no bones, so indices into the source's skeleton would mean
        // nothing.
        vertex.bones = {0, 0};
        target.data.vertices.push_back(vertex);
    }
    target.parts.push_back({static_cast<std::uint32_t>(target.data.indices.size()), part.indexCount});
    for (const std::uint16_t index : indices) {
        target.data.indices.push_back(static_cast<std::uint16_t>(start + index - lowest));
    }
    // A mirroring transform turns triangles inside out. Reversing the whole stretch flips each one
    // back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(normalMatrix) < 0.0f) {
        std::reverse(target.data.indices.end() - part.indexCount, target.data.indices.end());
    }
    return true;
}

}  // namespace

REGISTER(Mesh);

bool Mesh::Load(const ResourceFile& file) {
    const bool isBaked = file.File(ModelData::EXTENSION) != nullptr;
    if (!isBaked) {
        file.Fault("has not been baked");
    }
    return isBaked;
}

Bounds Mesh::LocalBounds() const {
    return Bounds::FromCorners(Data().boundsMin, Data().boundsMax);
}

BoundingSphere Mesh::SphereAt(const Matrix4& transform) const {
    const Bounds box = LocalBounds();
    // The longest axis sets the radius, so the sphere still encloses an unevenly scaled box:
    // extents (3, 0, 4) and scales 1, 2, 1 give sqrt(4 * 25) = 10. Comparing squares leaves a
    // single root to take.
    const float largestScale = std::max(
        {SqrLength(Vector3(transform[0])), SqrLength(Vector3(transform[1])), SqrLength(Vector3(transform[2]))});
    return {transform * Vector4(box.center, 1.0f), std::sqrt(largestScale * SqrLength(box.extents))};
}

void Mesh::SetData(ModelData data) {
    geometry = WholeGeometry(std::move(data));
}

void Mesh::Combine(std::span<const Piece> pieces) {
    // Building aside lets this mesh be one of its own pieces. Part numbers follow the order of the
    // pieces, and the first that does not fit ends the work, even if a later one would.
    auto combined = std::make_shared<Geometry>();
    for (const Piece& piece : pieces) {
        if (!AppendPiece(piece, *combined)) {
            Log::Error("A combined mesh cannot have more than {} vertices", ModelData::MAX_VERTICES);
            break;
        }
    }
    combined->data.FitBounds();
    geometry = std::move(combined);
}

// The reference is to the member itself, so whoever needs the triangles after a SetData or Combine
// must copy the pointer.
const std::shared_ptr<const Geometry>& Mesh::Shared() const {
    if (!geometry) {
        geometry = WholeGeometry(Read());
    }
    return geometry;
}

ModelData Mesh::Read() const {
    const ResourceFile* file = Path().empty() ? nullptr : Resources::Find(FOLDER, Path());
    if (!file) {
        return MakeShape(shape);
    }
    std::optional<ModelData> model = ReadModel(file->ReadBytes(ModelData::EXTENSION).value_or(""));
    if (!model) {
        // Shared keeps the empty result, so the file is not read again and again.
        file->Fault("its baked model is damaged");
        return {};
    }
    return std::move(*model);
}

}  // namespace engine
