/*
 * Builds each interface tween from a getter and a setter of its target, handed to Tweens::Property
 * with the end value and the duration. Most go through one helper that binds member functions; a
 * canvas group's alpha is a plain field, so its tween reads and writes it directly.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

// Both lambdas hold the target by reference, so it must be alive whenever they run.
template <class Target, class Get, class Set, class Value>
Tween TweenAccessors(Target& target, Get get, Set set, Value to, float seconds) {
    return Tweens::Property(
        &target, [&target, get] { return (target.*get)(); }, [&target, set](Value value) { (target.*set)(value); }, to,
        seconds);
}

}  // namespace

Tween UiTweens::Fade(Graphic& target, float alpha, float seconds) {
    return TweenAccessors(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween UiTweens::Fade(CanvasGroup& target, float alpha, float seconds) {
    return Tweens::Property(
        &target, [&target] { return target.alpha; }, [&target](float value) { target.alpha = value; }, alpha, seconds);
}

Tween UiTweens::Tint(Graphic& target, Color to, float seconds) {
    return TweenAccessors(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

// The end is clamped, so an amount of 1.5 fills to 1.
Tween UiTweens::Fill(UiImage& target, float amount, float seconds) {
    return TweenAccessors(target, &UiImage::FillAmount, &UiImage::SetFillAmount, Clamp01(amount), seconds);
}

Tween UiTweens::Move(UiRect& target, Vector2 to, float seconds) {
    return TweenAccessors(target, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

// SetAnchoredX reads y anew at each step, so this can run beside a MoveY on the same rect.
Tween UiTweens::MoveX(UiRect& target, float to, float seconds) {
    return TweenAccessors(target, &UiRect::AnchoredX, &UiRect::SetAnchoredX, to, seconds);
}

Tween UiTweens::MoveY(UiRect& target, float to, float seconds) {
    return TweenAccessors(target, &UiRect::AnchoredY, &UiRect::SetAnchoredY, to, seconds);
}

}  // namespace engine
