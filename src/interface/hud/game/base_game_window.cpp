/*
 * A won level plays the win effect under the window's parent, and a restart is announced through
 * OnRestart, either at once or by way of a transition.
 */
#include "interface/hud/game/base_game_window.h"

#include "core/level/level_manager.h"
#include "interface/windows/window_manager.h"

namespace game {

REGISTER(BaseGameWindow);

void BaseGameWindow::OnCreate() {
    LevelManager::OnLevelExit.Add(this, &BaseGameWindow::LevelManager_OnLevelExit);
}

void BaseGameWindow::LevelManager_OnLevelExit(bool /*isNeedShowWindow*/, const EndedLevelInfo& info) {
    if (!info.isSuccess) return;
    winEffectGenerationInfo.parent = Owner().Parent();
    winEffectGenerationInfo.CreateAndPlayEffect();
}

void BaseGameWindow::RestartButton_OnClick() {
    // Captures copies of the values and not the window, so it can still run if the window is gone
    // by then.
    const auto restart = [time = restartTime, atOnce = isImmediate] { OnRestart.Raise(time, atOnce); };
    if (isNeedUseTransition) {
        WindowManager::Instance().PlayTransition(restart);
    } else {
        restart();
    }
}

}  // namespace game
