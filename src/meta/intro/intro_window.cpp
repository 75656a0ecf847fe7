/*
 * Turns taps on a full-screen button into a skip of the intro.
 */
#include "meta/intro/intro_window.h"

#include "engine/ui/ui.h"
#include "meta/intro/intro_video_controller.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(IntroWindow);

void IntroWindow::OnCreate() {
    screenButton->OnClick.Add(this, &IntroWindow::ScreenButton_OnClick);
}

void IntroWindow::ScreenButton_OnClick() {
    // The exchange returns the old value: false on the first tap, which only shows the hint, and
    // true on the second, which goes on to skip.
    if (!std::exchange(shouldSkip, true)) return skipButtonAnimation->Show();
    screenButton->SetEnabled(false);
    QuorKitController::TrackEvent(CARTOON_SKIP);
    IntroVideoController::Instance().CompleteIntro();
}

}  // namespace game
