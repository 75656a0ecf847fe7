#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace engine {
class UiRect;
}

namespace game {

// Slides elements out of one point into a column, one after another, and back.
class DropDownAnimation : public Component {
public:
    void ShowAnimation(std::vector<Handle<UiRect>> animationObjects, Action onComplete);
    void HideAnimation();

private:
    void AppendSlide(const TweenSequence& sequence, size_t index, float y) const;

    Handle<UiRect> startPosition;
    AnimationInfo animationInfo;  // its duration and curve
    float yOffset = 0.f;
    float animationDelay = 0.f;

    std::vector<Handle<UiRect>> lastAnimatedObjects;

    AUTHORED(DropDownAnimation, Component, startPosition, animationInfo, yOffset, animationDelay);
};

}  // namespace game
