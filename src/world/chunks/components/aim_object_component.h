#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace engine {
class Sprite;
}

namespace game {

// Makes the level about a thing to find, and says how the interface shows it.
class AimObjectComponent : public BaseChunkComponent {
public:
    bool isNeedShowOnAimImage = false;
    Handle<Sprite> aimSprite;
    bool isNeedShowTutorialPopup = false;
    Handle<Sprite> tutorialAimSprite;
    bool isOneAim = false;  // the pointer shows the first aim on the pre-placed tiles
    bool isScoreHidden = true;
    bool isGroundControllerAim = false;  // that aim is a ground controller, not a placed enemy
    bool isNeedOverrideText = false;
    std::string overridenTextKey;

    AUTHORED(AimObjectComponent, BaseChunkComponent, isNeedShowOnAimImage, aimSprite, isNeedShowTutorialPopup,
             tutorialAimSprite, isOneAim, isScoreHidden, isGroundControllerAim, isNeedOverrideText, overridenTextKey);
};

}  // namespace game
