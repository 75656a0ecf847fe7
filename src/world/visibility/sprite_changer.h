#pragma once

#include "core/game.h"
#include "world/visibility/visual_changer.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

// A second picture and colour for a sprite.
class SpriteChanger : public VisualChanger {
public:
    Event<> OnChange;

    void Change() override;

private:
    Handle<SpriteRenderer> renderer;
    Color newColor;
    Handle<Texture> newSprite;

    AUTHORED(SpriteChanger, VisualChanger, renderer, newColor, newSprite);
};

}  // namespace game
