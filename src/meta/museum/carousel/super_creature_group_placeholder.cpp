/*
 * Dresses one carousel card for its creature and fits the picture of a mini world into its portal.
 * Setup picks between the coming soon plate, the lock plate and the dark veil, and
 * SetPortalTexture then scales the picture without distorting it.
 */
#include "meta/museum/carousel/super_creature_group_placeholder.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "meta/evolution/states/game_meta_info.h"
#include "meta/museum/room_super_creature.h"

namespace game {

REGISTER(SuperCreatureGroupPlaceholder);

void SuperCreatureGroupPlaceholder::Setup(RoomSuperCreature* creature, bool showUnlockPlate, Color unlockColor) {
    superCreature = creature;
    const bool isComingSoon = creature && GameMetaInfo::Instance()->IsCreatureComingSoon(creature->State());
    // Coming soon outranks locked: such a creature gets no lock plate even when one is asked for.
    const bool hasLockPlate = showUnlockPlate && !isComingSoon;
    if (creature) comingSoonPlate->SetActive(isComingSoon);
    borders->SetActive(true);
    unlockPlateRoot->SetActive(hasLockPlate);
    unlockPlate->color = unlockColor;
    darkSprite->Owner().SetActive(!hasLockPlate && !creature);
}

void SuperCreatureGroupPlaceholder::SetPortalTexture(Texture& texture) {
    Material& material = portalPlane->OwnMaterial();
    material.SetTexture(MATERIAL_TEXTURE_NAME, texture);
    const Vector2 shape = Vector2(portalPlane->Owner().LocalScale()) / texture.NativeSize();
    // The larger share becomes 1, so one side shows in full and the other is cropped. A 2 by 3
    // portal with a 1000 by 2000 texture gives 0.002 and 0.0015, hence a tiling of 1 by 0.75.
    material.tiling = shape / std::max(shape.x, shape.y);
}

float SuperCreatureGroupPlaceholder::PortalAspect() const {
    const Vector3 shape = portalPlane->Owner().LocalScale();
    return shape.x / shape.y;
}

void SuperCreatureGroupPlaceholder::ForceOverrideDarkSpriteAlpha(float newAlpha) {
    darkSprite->color.a = newAlpha;
}

RoomSuperCreature* SuperCreatureGroupPlaceholder::SuperCreature() const {
    return superCreature;
}

}  // namespace game
