#pragma once

#include "core/game.h"

namespace engine {
class Sprite;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

// An icon at the edge of the screen, with an arrow that circles it to the side of the target.
class EnemyPointer : public Component {
public:
    static constexpr float MOVE_TO_END_POSITION_TIME = 0.2f;

    // Where a line from the middle of the screen leaves it, kept `margin` inside. The origin is at the lower left.
    static Vector2 EdgePoint(Vector2 direction, Vector2 screenSize, Vector2 margin);

    // Without a sprite, the authored one.
    void SetIcon(Sprite* icon);
    // Without a sprite, the default one, or else that of the kind of target.
    void SetArrow(Sprite* sprite, bool isAim);
    // In degrees, anticlockwise from straight up.
    void RotatePointer(float newAngle);
    // Glides there, or appears there when it was hidden.
    void ShowAt(Vector2 anchoredPosition);
    void Hide();

private:
    void OnLateUpdate() override;

    Handle<UiImage> iconImage;
    Handle<SceneObject> arrowTransform;
    Handle<UiImage> arrowImage;
    Handle<Sprite> enemyArrowSprite;
    Handle<Sprite> aimArrowSprite;
    Handle<UiRect> pointerUiRect;
    Handle<Sprite> defaultArrowSprite;

    Handle<Sprite> authoredIcon;
    Vector2 target;

    AUTHORED(EnemyPointer, Component, iconImage, arrowTransform, arrowImage, enemyArrowSprite, aimArrowSprite,
             pointerUiRect, defaultArrowSprite);
};

}  // namespace game
