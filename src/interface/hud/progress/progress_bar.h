#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

class ProgressBarStage;

// Where the player stands. Both amounts are one more than the levels that they count.
struct ProgressStage {
    EvolutionState currentStage = EvolutionState::None;
    EvolutionState nextStage = EvolutionState::None;
    int amountOfLevels = 0;
    int amountOfCompleted = 0;
};

// A dot for each level of the current state, between that state's icon and the next one's. It is built once.
class ProgressBar : public Component {
public:
    static constexpr float MAX_BAR_WIDTH = 650.f;

    void Show() { BaseAnimationExtensions::Show(showHideAnimations); }
    void Hide(bool isImmediately);
    Vector3 RightIconPosition() const;

private:
    void OnStart() override;
    static ProgressStage GetCurrentStage();
    // The dot of a bonus level that still lies ahead.
    struct BonusDot {
        int number = 0;        // counting from 1; 0 for none
        bool isExtra = false;  // the bonus level is not one of the state's own levels
    };
    static BonusDot FindBonusDot();
    static int MarkedCount(const ProgressStage& stage, BonusDot bonusDot);
    void UpdateVisual(const ProgressStage& stage, BonusDot bonusDot);
    void CompleteLevel(const ProgressStage& stage, BonusDot bonusDot);
    void MarkDots(int count, bool isImmediately);
    void ScaleDownForBigAmountOfStages();

    AnimationList showHideAnimations;
    Handle<UiRect> uiRect;  // the row, which holds the two circles beside its layout
    Handle<ProgressBarStage> progressBarStageTemplate;
    Handle<UiRect> leftCircle;
    Handle<UiRect> rightCircle;
    Handle<UiImage> leftImage;
    Handle<UiImage> rightImage;
    Handle<BaseAnimation> incompleteRightCircleAnimation;  // when the state's last level is done
    bool isOnWinWindow = false;                            // counts the level that was just won

    std::vector<Handle<ProgressBarStage>> progressBarStages;

    AUTHORED(ProgressBar, Component, showHideAnimations, uiRect, progressBarStageTemplate, leftCircle, rightCircle,
             leftImage, rightImage, incompleteRightCircleAnimation, isOnWinWindow);
};

}  // namespace game
