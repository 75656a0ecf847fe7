/*
 * Describes a dot with a completed image and a bonus image, each paired with its own animation.
 * Being a bonus dot is only a flag here, which the bar reads to decide whose reward to show.
 */
#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

// One level's dot on the progress bar.
class ProgressBarStage : public Component {
public:
    void SetCompeted(bool isImmediately);
    // Makes it larger than the others.
    void SetCurrent2();
    bool IsBonusStage() const { return isBonusStage; }
    // Changes nothing on screen: the bonus image stays off until ShowCoinsReward.
    void SetBonus() { isBonusStage = true; }
    void ShowCoinsReward(bool isImmediately);
    void HideCoinsReward(bool isImmediately);

private:
    void OnCreate() override;

    Handle<UiImage> completedImage;
    Handle<BaseAnimation> completeImageShowAnimation;
    Handle<UiImage> bonusImage;
    Handle<BaseAnimation> bonusImageShowAnimation;
    Handle<UiRect> uiRect;
    // The factor for SetCurrent2; 1 keeps the dot's size.
    float selectedScale = 1.f;

    bool isBonusStage = false;

    AUTHORED(ProgressBarStage, Component, completedImage, completeImageShowAnimation, bonusImage,
             bonusImageShowAnimation, uiRect, selectedScale);
};

}  // namespace game
