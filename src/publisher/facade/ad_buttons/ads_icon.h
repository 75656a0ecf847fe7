#pragma once

#include "core/game.h"
#include "engine/ui/ui.h"

namespace game {

// The picture of an ad button. Without a network it is a spinner, until it is next enabled.
class AdsIcon : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Spin();

    Handle<Sprite> adsSprite;
    Handle<Sprite> loadingSprite;
    float rotationSpeed = 2.f;  // degrees a frame, clockwise

    Handle<UiImage> adsImage;

    AUTHORED(AdsIcon, Component, adsSprite, loadingSprite, rotationSpeed);
};

}  // namespace game
