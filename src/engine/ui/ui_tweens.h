#pragma once

#include "engine/tween/tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class UiImage;
class UiRect;

// The interface's tweens; they behave as those of Tweens.
class UiTweens {
public:
    static Tween Fade(Graphic& target, float alpha, float seconds);
    static Tween Fade(CanvasGroup& target, float alpha, float seconds);
    static Tween Tint(Graphic& target, Color to, float seconds);
    static Tween Fill(UiImage& target, float amount, float seconds);
    // The anchored position.
    static Tween Move(UiRect& target, Vector2 to, float seconds);
    static Tween MoveX(UiRect& target, float to, float seconds);
    static Tween MoveY(UiRect& target, float to, float seconds);
};

}  // namespace engine
