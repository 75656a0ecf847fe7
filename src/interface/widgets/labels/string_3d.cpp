/*
 * Builds a row of mesh copies from left to right and then shifts the whole row back by half its
 * length. Each call replaces the meshes of the one before.
 */
#include "interface/widgets/labels/string_3d.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"

namespace game {

REGISTER(String3D);

void String3D::SetString(std::string_view str, Handle<Material> material) {
    for (const auto& mesh : std::exchange(existedMeshs, {})) DestroyOwner(mesh);
    std::string characters(str);
    if (isInverse) std::ranges::reverse(characters);

    float x = 0.f;
    for (const char character : characters) {
        const auto info = std::ranges::find(allChars, std::string(1, character), &CharInfo::number);
        // Skipped before the gap is added, so a character without a mesh leaves no hole.
        if (info == allChars.end()) continue;
        if (!existedMeshs.empty()) x += distanceBetweenChars;
        const float width = WidthTerm(*info->meshFilterTemplate);
        ModelRenderer& mesh = Instantiate(*info->meshFilterTemplate, meshParentTransform);
        // The width term is applied once before the mesh's position and once after it, so each
        // character takes up twice its term.
        mesh.Owner().SetPosition(meshParentTransform->Position() + RIGHT * (x + width));
        mesh.Owner().SetLocalScale(mesh.Owner().LocalScale() * charScaleCoefficient);
        mesh.SetMaterial(material);
        existedMeshs.emplace_back(mesh);
        x += 2.f * width;
    }
    // Two characters with a term of 0.5 and a gap of 0.2 stand at 0.5 and 1.7, and x ends at 2.2.
    // Moved back by 1.1, they stand at -0.6 and 0.6.
    for (const auto& mesh : existedMeshs) mesh->Owner().SetPosition(mesh->Owner().Position() - RIGHT * (x / 2.f));
}

float String3D::WidthTerm(const ModelRenderer& character) const {
    const Vector3 scale = character.Owner().LocalScale() * charScaleCoefficient;
    const float roll = character.Owner().EulerAngles().z;
    if (!Approximately(roll, 0.f)) return std::cos(roll * DEGREES_TO_RADIANS) * scale.y;
    return scale.x * character.SharedMesh()->LocalBounds().Size().x;
}

}  // namespace game
