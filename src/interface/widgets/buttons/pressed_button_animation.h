#pragma once

#include "core/game.h"
#include "engine/ui/events/pointer_handlers.h"
#include "interface/animation/animation_info.h"

namespace game {

// Shrinks a button while the finger is on it. A pulse on the same object rests meanwhile.
class PressedButtonAnimation : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool IsAnimationLocked() const { return isAnimationLocked; }
    // Locking leaves the scale where it is.
    void SetIsAnimationLocked(bool isLocked);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Validate(Faults& faults) const override;

private:
    Tween ScaleTo(float scale, const AnimationInfo& info);

    float pressedDownScale = 0.9f;
    AnimationInfo pressedAnimationInfo;
    AnimationInfo unpressedAnimationInfo;

    bool isAnimationLocked = false;

    AUTHORED(PressedButtonAnimation, Component, pressedDownScale, pressedAnimationInfo, unpressedAnimationInfo);
};

}  // namespace game
