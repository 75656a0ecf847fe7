#pragma once

#include <deque>

#include "core/game.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class CustomButton;
class EffectHandler;
class InfiniteGameComponentSystem;
class InfiniteGameFinishButtonTutorial;
class InfiniteProgressBarElement;

// The infinite mode's bar, on which the coming rewards slide to the left, and its finish button.
class InfiniteGameUi : public Component {
public:
    void Initialize(InfiniteGameComponentSystem& system);
    void Validate(Faults& faults) const override;

private:
    void DressForStage();
    void CreateElement(int rewardIndex);
    void ShowFinishButton();

    void System_OnProgressChanged(int count);
    void System_OnRewardGot();
    void System_OnNeedShowFinishTutorial();
    void FinishButton_OnClick();

    Handle<InfiniteGameFinishButtonTutorial> infiniteGameFinishButtonTutorial;
    Handle<EffectHandler> collectRewardEffectHandler;  // may be none
    Handle<UiImage> progressBarBackground;
    Handle<UiImage> foodIconImage;
    Handle<InfiniteProgressBarElement> infiniteProgressBarElementTemplate;
    Handle<SceneObject> leftTransform;  // where a reward is paid; its local x is also the spacing
    int preGeneratedRewardsCount = 1;
    Handle<SceneObject> progressBarElementParent;
    Handle<Label> fishCountText;
    Handle<CustomButton> finishButton;

    Handle<InfiniteGameComponentSystem> currentInfiniteGameComponentSystem;
    std::deque<Handle<InfiniteProgressBarElement>> infiniteProgressBarElements;  // the next reward first

    AUTHORED(InfiniteGameUi, Component, infiniteGameFinishButtonTutorial, collectRewardEffectHandler,
             progressBarBackground, foodIconImage, infiniteProgressBarElementTemplate, leftTransform,
             preGeneratedRewardsCount, progressBarElementParent, fishCountText, finishButton);
};

}  // namespace game
