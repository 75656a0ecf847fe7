/*
 * Turns button clicks into static events for the room controller, and follows the controller's
 * events to show or hide the arrows, the social buttons and the coins bar. A change of exhibit
 * brings both arrows back, so a limit event has to come after the change it belongs to, or its
 * arrow would reappear.
 */
#include "meta/museum/super_creature_room_window.h"

#include "engine/ui/controls/button.h"
#include "interface/windows/window_manager.h"
#include "meta/museum/super_creatures_room_controller.h"

namespace game {

REGISTER(SuperCreatureRoomWindow);

void SuperCreatureRoomWindow::OnCreate() {
    backButton->OnClick.Add(this, [] { OnBackButtonPress.Raise(); });
    scrollLeftArrow->OnClick.Add(this, [] { OnLeftScrollButtonPress.Raise(); });
    scrollRightArrow->OnClick.Add(this, [] { OnRightScrollButtonPress.Raise(); });
    SuperCreaturesRoomController::OnSuperCreatureChange.Add(this, &SuperCreatureRoomWindow::Room_OnSuperCreatureChange);
    SuperCreaturesRoomController::OnLeftLimit.Add(this, &SuperCreatureRoomWindow::Room_OnLeftLimit);
    SuperCreaturesRoomController::OnRightLimit.Add(this, &SuperCreatureRoomWindow::Room_OnRightLimit);

    // These parts start hidden and wait for the room's events. On the hide list, they also leave
    // with the window.
    const AnimationList ownParts{scrollLeftArrowAnimation, scrollRightArrowAnimation, socialButtonsAnimation};
    BaseAnimationExtensions::Hide(ownParts, true);
    HideAnimations().insert(HideAnimations().end(), ownParts.begin(), ownParts.end());
}

void SuperCreatureRoomWindow::OnStart() {
    // The room may have raised its events before this window subscribed, so it is asked to repeat
    // them.
    if (SuperCreaturesRoomController::IsInstanceExist()) SuperCreaturesRoomController::Instance().AnnounceExhibit();
}

void SuperCreatureRoomWindow::Room_OnSuperCreatureChange() {
    if (!scrollLeftArrowAnimation->IsShow()) scrollLeftArrowAnimation->Show();
    if (!scrollRightArrowAnimation->IsShow()) scrollRightArrowAnimation->Show();
    // The social buttons also tell whether the coins bar was shown from here, as the two are
    // switched together.
    if (!socialButtonsAnimation->IsShow()) return;
    socialButtonsAnimation->Hide();
    WindowManager::Instance().HideValueBar(COINS_BAR_INDEX);
}

void SuperCreatureRoomWindow::Room_OnLeftLimit() {
    if (scrollLeftArrowAnimation->IsShow()) scrollLeftArrowAnimation->Hide();
}

void SuperCreatureRoomWindow::Room_OnRightLimit() {
    if (scrollRightArrowAnimation->IsShow()) scrollRightArrowAnimation->Hide();
    if (socialButtonsAnimation->IsShow()) return;
    socialButtonsAnimation->Show();
    WindowManager::Instance().ShowValueBar(COINS_BAR_INDEX);
}

}  // namespace game
