/*
 * Declares the window that lists the evolution's branches and the data that it is opened with.
 * Show reads that data and fills existedBranches, on which the private helpers and Hide then work.
 * Hide plays the rows out before the base window closes, so a caller's onComplete is handed on
 * only after that.
 */
#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class ScrollView;
}

namespace game {

class CustomButton;
class UiBranch;

struct BranchesWindowInfo : BaseWindowInfo {
    bool isNeedShowCurrentStateAnimation = false;  // unveils the branch after the saved one
};

// Shows every branch of the evolution as a row of cards.
class BranchesWindow : public BaseWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    void OnCreate() override;
    // Takes a number that starts at 1, and returns null when no row has it.
    UiBranch* Row(int branchNumber) const;
    void ShowRows(UiBranch* unveiledRow);
    void Unveil(UiBranch& row) const;
    void ScrollTo(const UiBranch& row) const;

    Handle<UiBranch> uiBranchTemplate;
    Handle<SceneObject> parentForBranch;
    float delayBetweenShowBranches = 0.f;  // seconds, as all delays here
    float delayBetweenHideBranches = 0.f;
    Handle<CustomButton> playButton;
    Handle<ScrollView> scrollRect;
    float yOffsetForShowCurrentUiBranch = 0.f;
    AnimationInfo moveScrollInBranchAnimationIfo;
    float endScaleInBranchAnimation = 1.f;
    AnimationInfo scaleUpBranchesAnimationInfo;
    AnimationInfo scaleDownBranchesAnimationInfo;
    float delayForShowFirstState = 0.f;

    // Kept in branch order, with branch 1 at index 0.
    std::vector<Handle<UiBranch>> existedBranches;

    AUTHORED(BranchesWindow, BaseWindow, uiBranchTemplate, parentForBranch, delayBetweenShowBranches,
             delayBetweenHideBranches, playButton, scrollRect, yOffsetForShowCurrentUiBranch,
             moveScrollInBranchAnimationIfo, endScaleInBranchAnimation, scaleUpBranchesAnimationInfo,
             scaleDownBranchesAnimationInfo, delayForShowFirstState);
};

}  // namespace game
