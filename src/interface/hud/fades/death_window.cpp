#include "interface/hud/fades/death_window.h"

#include "interface/windows/window_manager.h"

namespace game {

REGISTER(DeathWindow);

void DeathWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    isNeedInvokeFadeCallback = false;
    fadeAnimation->Show(WhileAlive([this] { isNeedInvokeFadeCallback = true; }));
}

// The callback rebuilds the world, which is better done in a frame of its own than among the tweens.
void DeathWindow::OnUpdate() {
    if (!std::exchange(isNeedInvokeFadeCallback, false)) return;
    OnFadingIn.Raise();
    if (const auto* info = InfoAs<DeathWindowInfo>(); info && info->fadingInCallback) Guarded(info->fadingInCallback);
    fadeAnimation->Hide(false, &DeathWindow::Close);
}

void DeathWindow::Close() {
    OnFadeIn.Raise();
    WindowManager::Instance().Hide(WindowType::DeathScreen, [] { OnFadeOut.Raise(); });
}

}  // namespace game
