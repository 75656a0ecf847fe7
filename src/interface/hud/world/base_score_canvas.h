#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"
#include "interface/hud/world/world_ui.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// Shows over the player how much has been eaten.
class BaseScoreCanvas : public WorldUi {
public:
    virtual void SetMaxScore(int value) = 0;
    virtual void SetAimIcon(Sprite* sprite) = 0;
    virtual void SetScore(int score, bool isImmediate) = 0;

    void Show() { hideAnimation->Show(); }
    void Hide(bool isImmediately) { hideAnimation->Hide(isImmediately); }

private:
    Handle<BaseAnimation> hideAnimation;

    AUTHORED(BaseScoreCanvas, WorldUi, hideAnimation);
};

}  // namespace game
