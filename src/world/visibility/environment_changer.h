#pragma once

#include "core/game.h"
#include "world/visibility/visual_changer.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// A second set of materials for a renderer.
class EnvironmentChanger : public VisualChanger {
public:
    Event<> OnChange;

    void Change() override;

private:
    Handle<Renderer> renderer;
    std::vector<Handle<Material>> materials;

    AUTHORED(EnvironmentChanger, VisualChanger, renderer, materials);
};

}  // namespace game
