/*
 * Plays the covering animation and raises OnTransitionComplete when it has finished.
 */
#include "interface/hud/fades/fade_out_window.h"

namespace game {

REGISTER(FadeOutWindow);

void FadeOutWindow::Show(std::shared_ptr<BaseWindowInfo> /*screenInfo*/) {
    fadeInAnimation->Show([] { OnTransitionComplete.Raise(); });
}

}  // namespace game
