#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace game {

class BaseAudioRequester;

class BaseMenuWindow : public BaseWindow {
    AUTHORED(BaseMenuWindow, BaseWindow);
};

// Lies over a level that has not begun, and leaves at the first drag.
class MenuWindow : public BaseMenuWindow {
public:
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void GameWindow_OnJoystick(Vector2 direction);

    Handle<BaseAudioRequester> startMenuAudioRequester;

    AUTHORED(MenuWindow, BaseMenuWindow, startMenuAudioRequester);
};

}  // namespace game
