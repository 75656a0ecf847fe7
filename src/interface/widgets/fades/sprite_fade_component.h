#pragma once

#include "core/game.h"

namespace engine {
class UiImage;
}

namespace game {

// Fades one image fully in or out.
class SpriteFadeComponent : public Component {
public:
    void SetSpriteEnabled(bool isOn, bool isInstant = false);

private:
    Handle<UiImage> image;
    float duration = 0.3f;

    AUTHORED(SpriteFadeComponent, Component, image, duration);
};

}  // namespace game
