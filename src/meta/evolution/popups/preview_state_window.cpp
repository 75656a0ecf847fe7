/*
 * Loads the scene named in the info, and on continue raises the event, hides the window and, if
 * asked to, unloads the scene.
 */
#include "meta/evolution/popups/preview_state_window.h"

#include "engine/ui/controls/button.h"
#include "meta/evolution/previews/preview_scene_manager.h"

namespace game {

REGISTER(PreviewStateWindow);

void PreviewStateWindow::OnCreate() {
    continueButton->OnClick.Add(this, [this] {
        OnContinue.Raise();
        Close();
    });
}

void PreviewStateWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    if (const auto* info = InfoAs<PreviewStateWindowInfo>())
        PreviewSceneManager::LoadPreviewScene(info->previewSceneName, false);
}

void PreviewStateWindow::Close() {
    Hide([this] {
        const auto* info = InfoAs<PreviewStateWindowInfo>();
        // Runs as the completion of Hide; without the flag the scene stays loaded and listed in
        // PreviewSceneManager.
        if (info && info->isNeedUnloadSceneAfterHide) PreviewSceneManager::UnloadPreviewScene(info->previewSceneName);
    });
}

}  // namespace game
