/*
 * Keeps a start menu over the level until the joystick first moves, and drops it at once on a
 * bonus level. OnStart lifts it over its siblings and plays its audio unless it is already hidden.
 * Hide sets isHidden, which holds back that audio and further hides from the joystick.
 */
#include "interface/hud/game/menu_window.h"

#include "core/audio/requesters/base_audio_requester.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "interface/hud/game/game_window.h"

namespace game {

REGISTER(BaseMenuWindow);
REGISTER(MenuWindow);

void MenuWindow::OnCreate() {
    GameWindow::OnJoystick.Add(this, &MenuWindow::GameWindow_OnJoystick);
}

void MenuWindow::OnStart() {
    const Level* level = LevelManager::Instance().CurrentLevel();
    if (level && level->GetChunkType() == ChunkType::Bonus) return Hide();
    Owner().SetAsLastSibling();  // over the game window, which opens after it
    if (!isHidden) startMenuAudioRequester->Play();
}

void MenuWindow::Hide(Action onComplete, bool isNeedDestroy) {
    isHidden = true;
    BaseMenuWindow::Hide(std::move(onComplete), isNeedDestroy);
    startMenuAudioRequester->Stop();
}

void MenuWindow::GameWindow_OnJoystick(Vector2 direction) {
    // A direction near zero does not count as a drag and leaves the menu open.
    if (!isHidden && !Approximately(direction, Vector2(0.f))) Hide();
}

}  // namespace game
