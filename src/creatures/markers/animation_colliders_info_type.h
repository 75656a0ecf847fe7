#pragma once

#include "core/game.h"
#include "creatures/markers/base_creature_type.h"
#include "world/controllers/zones/animation_collider_area.h"

namespace game {

// How this creature sits in water and other zones, in place of each zone's own settings.
class AnimationCollidersInfoType : public BaseCreatureType {
public:
    AnimationColliderArea::AnimatioinColliderInfo animatioinColliderInfo;

    AUTHORED(AnimationCollidersInfoType, BaseCreatureType, animatioinColliderInfo);
};

}  // namespace game
