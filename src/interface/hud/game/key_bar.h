#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

class EffectHandler;

// The slot for a level's chest key. It slides in when the key is picked up, and shows it once it has flown there.
class KeyBar : public Component {
public:
    static inline Event<> OnMoveKeyBarDown;

    // Where the key lands, in screen pixels.
    static Vector3 KeyPosition() { return *keyPosition; }

    void Show();
    void Hide(bool isImmediately);
    // Makes room for the mission popup.
    void PlaceDownForMission();

private:
    static inline Global<Vector3> keyPosition;

    void OnCreate() override;
    void OnStart() override;
    void ChestKeySpawner_OnFlightToBar();
    void PublishKeyPosition() const;
    void SlideTo(float x);

    Handle<UiRect> uiRect;
    Handle<UiRect> keyUiRect;
    Handle<BaseAnimation> showKeyAnimation;
    Handle<EffectHandler> collectEffectHandler;  // may be none
    float xOffset = 0.f;                         // the slide goes this far to the left
    float yOffsetForMission = 0.f;
    AnimationInfo showHideAnimationInfo;

    float beginXPosition = 0.f;

    AUTHORED(KeyBar, Component, uiRect, keyUiRect, showKeyAnimation, collectEffectHandler, xOffset, yOffsetForMission,
             showHideAnimationInfo);
};

}  // namespace game
