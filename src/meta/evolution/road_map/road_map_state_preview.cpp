/*
 * Switches a road map card between its plain look, the highlighted current stop and the first stop
 * of a later pass. OnCreate records the authored ring and mask values before anything alters them.
 * SetCurrent and SetNewEvolutionPreview each raise a flag, by which ResetPreview decides what to
 * take back.
 */
#include "meta/evolution/road_map/road_map_state_preview.h"

#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"

namespace game {

REGISTER(RoadMapStatePreview);

void RoadMapStatePreview::OnCreate() {
    defaultRingSprite = ringImage->GetSprite();
    defaultRingSizeDelta = ringImage->GetRect().SizeDelta();
    // The x scale stands for all three axes, because the mask is scaled uniformly when it is
    // written back.
    startMaskPreviewScale = maskImageStagePreview->LocalScale().x;
    showArrowAnimation->Hide(true);
    showRewardAnimation->Hide(true);
}

void RoadMapStatePreview::SetCurrent() {
    ringImage->SetSprite(currentStageRingSprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    ringImage->SetNativeSize();
    maskImageStagePreview->SetLocalScale(Vector3(currentStageMaskPreviewScale));
    showArrowAnimation->Show();
    isCurrentPreview = true;
}

void RoadMapStatePreview::SetNewEvolutionPreview(int repliesCount) {
    // The count wraps round the list: with 3 colours, 4 replies give 4 % 3 = 1, the second colour.
    const Color color = colorsForBranches[repliesCount % std::ssize(colorsForBranches)];
    for (UiImage* image : imagesForColoring) image->SetColor(color);
    ChangeLockedObjectState(false);
    ChangeUnLockedObjectState(false);
    for (SceneObject* object : newEvolutionPreviewStateObjects) object->SetActive(true);
    // The offset is added to the present position, so call this once between resets. ResetPreview
    // subtracts it a single time.
    dnkRewardUiRect->SetAnchoredPosition(dnkRewardUiRect->AnchoredPosition() + dnkRewardOffsetForNewEvolutionPreview);
    isNewEvolutionPreview = true;
}

void RoadMapStatePreview::ShowReward(int reward) {
    showRewardAnimation->Show();
    dnaRewardText->SetText("+" + std::to_string(reward));
    dnaCountUiRect->RebuildLayout();
}

void RoadMapStatePreview::HideReward() {
    showRewardAnimation->Hide();
}

void RoadMapStatePreview::ResetPreview() {
    if (showArrowAnimation->IsShow()) showArrowAnimation->Hide(true);
    if (showRewardAnimation->IsShow()) showRewardAnimation->Hide(true);
    // Reading and clearing the flag in one step makes a repeated reset harmless.
    if (std::exchange(isCurrentPreview, false)) {
        ringImage->SetSprite(defaultRingSprite);
        ringImage->GetRect().SetSizeDelta(defaultRingSizeDelta);
        maskImageStagePreview->SetLocalScale(Vector3(startMaskPreviewScale));
    }
    if (std::exchange(isNewEvolutionPreview, false)) {
        for (SceneObject* object : newEvolutionPreviewStateObjects) object->SetActive(false);
        dnkRewardUiRect->SetAnchoredPosition(dnkRewardUiRect->AnchoredPosition() -
                                             dnkRewardOffsetForNewEvolutionPreview);
    }
}

SceneObject& RoadMapStatePreview::DnkImage() const {
    return dnkImage->Owner();
}

void RoadMapStatePreview::Validate(Faults& faults) const {
    faults.Require(!colorsForBranches.empty(), "colorsForBranches needs a colour");
}

}  // namespace game
