#pragma once

#include "core/game.h"
#include "world/controllers/wood/throwing_delivery_controller.h"

namespace game {

// The player throws its meat on the grill.
class BrazierController : public ThrowingDeliveryController {
    const std::vector<Handle<SceneObject>>& Load() const override { return meat; }
    void Sender_OnEvent(int index) override;

    std::vector<Handle<SceneObject>> meat;

    bool isMeatThrown = false;

    AUTHORED(BrazierController, ThrowingDeliveryController, meat);
};

}  // namespace game
