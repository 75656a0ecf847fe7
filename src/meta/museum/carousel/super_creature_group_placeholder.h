#pragma once

#include "core/game.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

class RoomSuperCreature;

// One card of the museum's carousel: a frame around a portal to a mini world.
class SuperCreatureGroupPlaceholder : public Component {
public:
    // A card with neither creature nor lock plate is veiled.
    void Setup(RoomSuperCreature* creature, bool showUnlockPlate, Color unlockColor);
    // Shows as much of the texture's middle as fits the portal's shape.
    void SetPortalTexture(Texture& texture);
    // Width over height of the window onto the mini world.
    float PortalAspect() const;
    void ForceOverrideDarkSpriteAlpha(float newAlpha);
    RoomSuperCreature* SuperCreature() const;

private:
    static constexpr std::string_view MATERIAL_TEXTURE_NAME = "_MainTex";

    Handle<SceneObject> borders;
    Handle<Renderer> portalPlane;  // a quad of one unit, sized by its scale
    Handle<SceneObject> comingSoonPlate;
    Handle<SpriteRenderer> darkSprite;
    Handle<SpriteRenderer> unlockPlate;
    Handle<SceneObject> unlockPlateRoot;

    Handle<RoomSuperCreature> superCreature;

    AUTHORED(SuperCreatureGroupPlaceholder, Component, borders, portalPlane, comingSoonPlate, darkSprite, unlockPlate,
             unlockPlateRoot);
};

}  // namespace game
