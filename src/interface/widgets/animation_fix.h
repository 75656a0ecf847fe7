#pragma once

#include "core/game.h"
#include "engine/animation/clip_event.h"

namespace game {

// For a dashing creature that is only on show: takes the "Dash" event of its clips, and lets nothing come of it.
class AnimationFix : public Component, public IClipEventListener {
public:
    void OnClipEvent(const ClipEvent&) override {}

    AUTHORED(AnimationFix, Component);
};

}  // namespace game
