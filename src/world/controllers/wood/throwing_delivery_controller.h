#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "engine/animation/animation_id.h"
#include "world/controllers/wood/delivery_controller.h"

namespace game {

// A delivery that begins with the player throwing its load onto the site.
class ThrowingDeliveryController : public DeliveryController {
public:
    static constexpr AnimationId TROW_ANIMATION_TRIGGER{"Throw"};

protected:
    // The load as it lies on the site.
    virtual const std::vector<Handle<SceneObject>>& Load() const = 0;
    virtual void Sender_OnEvent(int index) = 0;

    void Unload();

private:
    void ShowEmptySite() override { ShowLoad(false); }
    void OnArrived() override;
    void ShowLoad(bool isShown) const;

    Location cameraOffsetLocationForThrowing;
    float delayToPlayThrowAnimation = 0.f;

    AUTHORED(ThrowingDeliveryController, DeliveryController, cameraOffsetLocationForThrowing,
             delayToPlayThrowAnimation);
};

}  // namespace game
