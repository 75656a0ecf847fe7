/*
 * Shows and hides a dimmer over the whole screen, using one list of animations for both.
 */
#include "core/modes/infinite/infinite_game_finish_button_tutorial.h"

#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"

namespace game {

REGISTER(InfiniteGameFinishButtonTutorial);

void InfiniteGameFinishButtonTutorial::StartTutorial() {
    Owner().SetActive(true);
    // Size and position come from the root canvas, not from this object's own place in the UI, so
    // the image covers the full screen.
    const UiRect& screen = Handle(Owner().GetComponentInParent<Canvas>())->Root().GetRect();
    fadeImage->GetRect().SetSize(screen.Size());
    fadeImage->Owner().SetPosition(screen.Owner().Position());
    BaseAnimationExtensions::Show(showHideAnimations);
}

void InfiniteGameFinishButtonTutorial::HideTutorial() {
    BaseAnimationExtensions::Hide(showHideAnimations, false);
}

}  // namespace game
