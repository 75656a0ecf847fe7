#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
}

namespace game {

// The museum's screen: a way back, arrows towards further exhibits, and at the last one the follow-us buttons.
class SuperCreatureRoomWindow : public BaseWindow {
public:
    static inline Event<> OnBackButtonPress;
    static inline Event<> OnLeftScrollButtonPress;
    static inline Event<> OnRightScrollButtonPress;

private:
    void OnCreate() override;
    void OnStart() override;
    void Room_OnSuperCreatureChange();
    void Room_OnLeftLimit();
    void Room_OnRightLimit();

    Handle<Button> backButton;
    Handle<Button> scrollLeftArrow;
    Handle<Button> scrollRightArrow;
    Handle<BaseAnimation> scrollLeftArrowAnimation;
    Handle<BaseAnimation> scrollRightArrowAnimation;
    Handle<BaseAnimation> socialButtonsAnimation;

    AUTHORED(SuperCreatureRoomWindow, BaseWindow, backButton, scrollLeftArrow, scrollRightArrow,
             scrollLeftArrowAnimation, scrollRightArrowAnimation, socialButtonsAnimation);
};

}  // namespace game
