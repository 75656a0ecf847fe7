#pragma once

#include "core/game.h"
#include "world/controllers/object_in_arm.h"

namespace game {

class EffectHandler;

// A carried tool that is nothing but its particles: seeds, water.
class EffectInArm : public ObjectInArm {
public:
    void PlayEffects();
    void StopEffects();

private:
    std::vector<Handle<EffectHandler>> effectHandlers;

    AUTHORED(EffectInArm, ObjectInArm, effectHandlers);
};

}  // namespace game
