/*
 * Keeps an icon near the screen's edge and an arrow around it. ShowAt only sets the target while
 * the pointer is visible, and OnLateUpdate glides towards it.
 */
#include "interface/hud/game/enemy_pointer.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(EnemyPointer);

Vector2 EnemyPointer::EdgePoint(Vector2 direction, Vector2 screenSize, Vector2 margin) {
    const Vector2 middle = screenSize / 2.f;
    // The axis that meets its edge first decides. On a 1000 by 2000 screen, direction (3, 4) gives
    // 0.006 and the edge point (1000, 1667), which a margin of 50 pulls to (950, 1667). A zero
    // direction gives the middle.
    const float reach = std::max(std::abs(direction.x) / middle.x, std::abs(direction.y) / middle.y);
    const Vector2 edge = reach > 0.f ? middle + direction / reach : middle;
    return {Clamp(edge.x, margin.x, screenSize.x - margin.x), Clamp(edge.y, margin.y, screenSize.y - margin.y)};
}

void EnemyPointer::SetIcon(Sprite* icon) {
    // Saved before the first change overwrites it.
    if (!authoredIcon) authoredIcon = iconImage->GetSprite();
    iconImage->SetSprite(icon ? icon : authoredIcon.Get());
}

void EnemyPointer::SetArrow(Sprite* sprite, bool isAim) {
    if (!sprite) sprite = defaultArrowSprite;
    if (!sprite) sprite = isAim ? aimArrowSprite : enemyArrowSprite;
    arrowImage->SetSprite(sprite);
}

void EnemyPointer::RotatePointer(float newAngle) {
    // Turning the position by the difference only makes the arrow circle the icon; the same angle
    // again moves nothing.
    const Quaternion turn = FromEuler(0.f, 0.f, newAngle - arrowTransform->LocalEulerAngles().z);
    arrowTransform->SetLocalPosition(turn * arrowTransform->LocalPosition());
    arrowTransform->SetLocalEulerAngles({0.f, 0.f, newAngle});
}

void EnemyPointer::ShowAt(Vector2 anchoredPosition) {
    target = anchoredPosition;
    if (Owner().IsActiveSelf()) return;
    Owner().SetActive(true);
    pointerUiRect->SetAnchoredPosition(target);
}

// The target moves each frame, so this is an ease-out that begins anew each frame.
void EnemyPointer::OnLateUpdate() {
    // At 60 frames a second 0.84 of the distance remains after a frame; a frame of 0.2 seconds or
    // more lands on the target.
    const float timeLeft = 1.f - Clamp01(Time::Delta() / MOVE_TO_END_POSITION_TIME);
    pointerUiRect->SetAnchoredPosition(Lerp(target, pointerUiRect->AnchoredPosition(), timeLeft * timeLeft));
}

void EnemyPointer::Hide() {
    Owner().SetActive(false);
}

}  // namespace game
