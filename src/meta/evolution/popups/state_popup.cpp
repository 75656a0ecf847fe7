/*
 * Ties one preview scene to a popup: LoadPreview remembers its name, and Hide unloads that scene
 * on completion.
 */
#include "meta/evolution/popups/state_popup.h"

#include "interface/widgets/buttons/custom_button.h"
#include "meta/evolution/previews/preview_scene_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"

namespace game {

void StatePopup::LoadPreview(EvolutionState state) {
    previewSceneName = EvolutionStateManager::Instance().LoadPreviewScene(state, false);
}

void StatePopup::UnloadAllPreviews() {
    PreviewSceneManager::UnloadAllPreviewScenes();
}

void StatePopup::Hide(Action onComplete, bool isNeedDestroy) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        // The caller's callback comes first, so it runs before the preview is told to unload.
        if (onComplete) onComplete();
        PreviewSceneManager::UnloadPreviewScene(previewSceneName);
    };
    BaseWindow::Hide(finish, isNeedDestroy);
    // Keeps a second click from answering again while the popup hides.
    for (CustomButton* button : Owner().GetComponentsInChildren<CustomButton>()) button->Lock();
}

}  // namespace game
