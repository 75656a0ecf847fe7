/*
 * Swaps the renderer's colour and sprite with the stored pair, then tells listeners.
 */
#include "world/visibility/sprite_changer.h"

#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER(SpriteChanger);

void SpriteChanger::Change() {
    std::swap(renderer->color, newColor);
    std::swap(renderer->sprite, newSprite);
    OnChange.Raise();
}

}  // namespace game
