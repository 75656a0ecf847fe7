#pragma once

#include "core/game.h"
#include "engine/animation/clip_event.h"

namespace game {

// Sits on an animated model and relays the two events of its dash clip.
class ImpulseContainer : public Component, public IClipEventListener {
public:
    Event<> OnDash;
    Event<> OnDashEnd;

    void Dash() { OnDash.Raise(); }
    void DashEnd() { OnDashEnd.Raise(); }

private:
    void OnClipEvent(const ClipEvent& event) override;

    AUTHORED(ImpulseContainer, Component);
};

}  // namespace game
