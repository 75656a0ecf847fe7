/*
 * Plays the cover's animation, at start if isAutomatic, and destroys its owner afterwards.
 */
#include "interface/hud/fades/fade_in_window.h"

namespace game {

REGISTER(FadeInWindow);

void FadeInWindow::OnStart() {
    if (isAutomatic) Show();
}

void FadeInWindow::Show() {
    transitionAnimation->Show(WhileAlive([this] { DestroyOwner(this); }));
}

}  // namespace game
