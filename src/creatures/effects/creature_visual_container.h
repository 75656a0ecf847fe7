#pragma once

#include "core/game.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace game {

// A pooled model that creatures take turns to wear.
class CreatureVisualContainer : public Component {
public:
    // Does nothing for none.
    void SetMaterial(Material* material);
    void TryRevertMaterials();

    Animator* GetAnimator() const;
    SceneObject* CreatureVisualObject() const { return creatureVisualObject; }

private:
    void OnCreate() override;

    Handle<Animator> animator;
    Handle<SceneObject> creatureVisualObject;
    std::vector<Handle<Renderer>> renderers;  // none: all models below

    std::vector<Handle<Material>> defaultMaterials;
    bool isMaterialChanged = false;

    AUTHORED(CreatureVisualContainer, Component, animator, creatureVisualObject, renderers);
};

}  // namespace game
