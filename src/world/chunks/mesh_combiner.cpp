/*
 * Gathers every sub-mesh of the given renderers with its world matrix and material, retires the
 * source objects, then builds one mesh from the pieces.
 */
#include "world/chunks/mesh_combiner.h"

namespace game {

std::unique_ptr<Mesh> MeshCombiner::CombineMeshes(std::span<ModelRenderer* const> meshFilters, bool isNeedDestroy,
                                                  std::vector<Handle<Material>>& materials) {
    std::vector<Mesh::Piece> pieces;
    materials.clear();
    for (ModelRenderer* renderer : meshFilters) {
        const Mesh& mesh = *renderer->SharedMesh();
        const std::vector<Handle<Material>> slots = renderer->SharedMaterials();
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            pieces.push_back({&mesh, subMesh, renderer->Owner().WorldMatrix()});
            // A mesh may have more sub-meshes than materials, and the last material then serves
            // the rest: three sub-meshes with two materials take 0, 1, 1. At least one material is
            // required.
            materials.push_back(slots[std::min<size_t>(subMesh, slots.size() - 1)]);
        }
        if (isNeedDestroy) {
            DestroyOwner(renderer);
        } else {
            renderer->Owner().SetActive(false);
        }
    }
    auto combined = std::make_unique<Mesh>();
    combined->Combine(pieces);
    return combined;
}

}  // namespace game
