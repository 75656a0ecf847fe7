#pragma once

#include "core/game.h"
#include "creatures/markers/base_creature_type.h"

namespace game {

// Food: a touch damages both sides, whatever the level's rule.
class SimpleCollisionCreatureType : public BaseCreatureType {
public:
    bool IsNeedShowEatAnimation() const { return isNeedShowEatAnimation; }

private:
    bool isNeedShowEatAnimation = false;

    AUTHORED(SimpleCollisionCreatureType, BaseCreatureType, isNeedShowEatAnimation);
};

}  // namespace game
