#pragma once

#include "core/game.h"

namespace engine {
class Material;
class ModelRenderer;
}  // namespace engine

namespace game {

struct CharInfo {
    std::string number;  // one character
    Handle<ModelRenderer> meshFilterTemplate;

    RECORD(number, meshFilterTemplate);
};

// Spells a number in the world with one mesh for each character, centred along the world's x axis.
// Characters that have no mesh are left out.
class String3D : public Component {
public:
    void SetString(std::string_view str) { SetString(str, defaultMaterial); }
    void SetString(std::string_view str, Handle<Material> material);

    bool IsInverse() const { return isInverse; }
    void SetIsInverse(bool value) { isInverse = value; }

private:
    float WidthTerm(const ModelRenderer& character) const;

    std::vector<CharInfo> allChars;
    Handle<SceneObject> meshParentTransform;
    float charScaleCoefficient = 1.f;
    float distanceBetweenChars = 0.2f;
    Handle<Material> defaultMaterial;

    std::vector<Handle<ModelRenderer>> existedMeshs;
    bool isInverse = false;

    AUTHORED(String3D, Component, allChars, meshParentTransform, charScaleCoefficient, distanceBetweenChars,
             defaultMaterial);
};

}  // namespace game
