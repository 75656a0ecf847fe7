#pragma once

#include "core/game.h"
#include "engine/animation/animation_id.h"
#include "world/controllers/wood/throwing_delivery_controller.h"

namespace game {

class EffectHandler;

// The player throws its branches on the heap and sets them on fire.
class CampfireController : public ThrowingDeliveryController {
public:
    enum class CampfireState { None, Start, BranchFly, SetFire, Complete };

    static constexpr AnimationId SET_FIRE_ANIMATION_TRIGGER{"SetFire"};

    CampfireState GetCampfireState() const;

private:
    const std::vector<Handle<SceneObject>>& Load() const override { return branches; }
    void Sender_OnEvent(int index) override;

    std::vector<Handle<SceneObject>> branches;
    Handle<EffectHandler> fireEffectHandler;

    CampfireState campfireState = CampfireState::Start;  // from the arrival on

    AUTHORED(CampfireController, ThrowingDeliveryController, branches, fireEffectHandler);
};

}  // namespace game
