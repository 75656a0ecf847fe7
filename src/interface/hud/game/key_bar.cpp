/*
 * Slides a slot in by xOffset when a key is picked up, and publishes the screen point that the key
 * flies to. The resting x is read at creation, and slides both ways are measured from it. The key
 * icon starts at zero scale, and its animation plays when the spawner raises OnFlightToBar.
 */
#include "interface/hud/game/key_bar.h"

#include "creatures/effects/effect_handler.h"
#include "engine/ui/ui.h"
#include "world/keys/chest_key_spawner.h"

namespace game {

REGISTER(KeyBar);

void KeyBar::OnCreate() {
    beginXPosition = uiRect->AnchoredX();
    ChestKeySpawner::OnKeyPickUp.Add(this, &KeyBar::Show);
    ChestKeySpawner::OnFlightToBar.Add(this, &KeyBar::ChestKeySpawner_OnFlightToBar);
}

void KeyBar::OnStart() {
    PublishKeyPosition();
    keyUiRect->Owner().SetLocalScale(ZERO);
}

void KeyBar::Show() {
    Owner().SetActive(true);
    SlideTo(beginXPosition - xOffset);
}

void KeyBar::Hide(bool isImmediately) {
    SlideTo(beginXPosition);
    if (isImmediately) Tweens::Complete(this);
}

void KeyBar::SlideTo(float x) {
    // Two slides must not pull at the same x, so a running one is dropped first.
    Tweens::Kill(this);
    showHideAnimationInfo.Setup(UiTweens::MoveX(*uiRect, x, showHideAnimationInfo.duration), this);
}

void KeyBar::PlaceDownForMission() {
    uiRect->SetAnchoredY(yOffsetForMission);
    PublishKeyPosition();
    OnMoveKeyBarDown.Raise();
}

void KeyBar::PublishKeyPosition() const {
    // Adds the part of the slide still to go, so the point is where the icon will come to rest.
    // With a start of 100, an offset of 80 and the bar still at 100, that is -80 times the world
    // scale.
    const float remainingSlide = (beginXPosition - xOffset - uiRect->AnchoredX()) * Owner().WorldScale().x;
    keyPosition = keyUiRect->Owner().Position() + RIGHT * remainingSlide;
}

void KeyBar::ChestKeySpawner_OnFlightToBar() {
    ChestKeySpawner::OnFlightToBar.Remove(this);
    showKeyAnimation->Show();
    if (collectEffectHandler) collectEffectHandler->PlayEffect(true);
}

}  // namespace game
