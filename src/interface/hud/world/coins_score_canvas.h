#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"
#include "interface/hud/world/world_ui.h"

namespace engine {
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

// Counts a bonus level's coins over the player.
class CoinsScoreCanvas : public WorldUi {
public:
    void Show() { hideAnimation->Show(); }
    void Hide(bool isImmediately) { hideAnimation->Hide(isImmediately); }
    void SetScore(int value);
    // None keeps the icon.
    void SetNewSprite(Sprite* sprite);

private:
    Handle<BaseAnimation> hideAnimation;
    Handle<Label> score;
    Handle<UiImage> resourseImage;

    AUTHORED(CoinsScoreCanvas, WorldUi, hideAnimation, score, resourseImage);
};

}  // namespace game
