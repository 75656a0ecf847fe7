/*
 * Switches the images of one dot on and off and enlarges it. Both images start disabled, and an
 * immediate call enables one without playing its animation.
 */
#include "interface/hud/progress/progress_bar_stage.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(ProgressBarStage);

void ProgressBarStage::OnCreate() {
    completedImage->SetEnabled(false);
    bonusImage->SetEnabled(false);
}

void ProgressBarStage::SetCompeted(bool isImmediately) {
    if (completedImage->IsEnabled()) return;
    completedImage->SetEnabled(true);
    if (!isImmediately) completeImageShowAnimation->Show();
}

void ProgressBarStage::SetCurrent2() {
    // Multiplies the present size, so calls add up: at 1.5, a size of 20 becomes 30 and then 45.
    uiRect->SetSize(uiRect->Size() * selectedScale);
}

void ProgressBarStage::ShowCoinsReward(bool isImmediately) {
    bonusImage->SetEnabled(true);
    if (!isImmediately) bonusImageShowAnimation->Show();
}

void ProgressBarStage::HideCoinsReward(bool isImmediately) {
    // Dots whose reward animation is not showing are skipped, so the bar can call this on its
    // whole row.
    if (bonusImageShowAnimation->IsShow()) bonusImageShowAnimation->Hide(isImmediately);
}

}  // namespace game
