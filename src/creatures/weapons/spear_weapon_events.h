#pragma once

#include "core/game.h"
#include "engine/animation/clip_event.h"

namespace game {

// Sits on a thrower's animated model and relays the three events of its throwing clip.
class SpearWeaponEvents : public Component, public IClipEventListener {
public:
    Event<> OnShoot;
    Event<> OnReload;
    Event<> OnReadyToShoot;

    void OnShootTriggerEvent() { OnShoot.Raise(); }
    void OnReloadTriggerEvent() { OnReload.Raise(); }
    void OnReadyToShootEvent() { OnReadyToShoot.Raise(); }

private:
    void OnClipEvent(const ClipEvent& event) override;

    AUTHORED(SpearWeaponEvents, Component);
};

}  // namespace game
