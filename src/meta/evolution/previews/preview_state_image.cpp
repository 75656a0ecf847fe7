/*
 * Shows a state as a still picture and can swap in its live preview scene. ShowPreview requests
 * the scene and leaves a callback, GoLive switches the image to the render texture once the scene
 * is created, and StopShowPreview freezes the last picture into a texture of the card's own.
 * wantsLiveView links the three, as the card may be stopped before the scene arrives.
 */
#include "meta/evolution/previews/preview_state_image.h"

#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"
#include "meta/evolution/previews/preview_scene_controller.h"
#include "meta/evolution/previews/preview_scene_manager.h"
#include "meta/evolution/previews/preview_still.h"
#include "meta/evolution/states/evolution_state_manager.h"

namespace game {

REGISTER(PreviewStateImage);

// Defined here because the header only forward-declares Texture, which unique_ptr needs complete
// to delete it.
PreviewStateImage::PreviewStateImage() = default;
PreviewStateImage::~PreviewStateImage() = default;

void PreviewStateImage::OnDestroy() {
    // A card destroyed while live would otherwise leave its scene loaded.
    if (wantsLiveView) PreviewSceneManager::UnloadPreviewScene(loadedPreviewSceneName);
}

UiRect& PreviewStateImage::GetRect() const {
    return Owner().GetOrAddComponent<UiRect>();
}

void PreviewStateImage::CreatePreviewImage(EvolutionState state, bool isNeedPreviewImage, bool isLocked,
                                           bool isNeedShowReplayPreview) {
    evolutionState = state;
    isShownLocked = isLocked;
    const std::string scene =
        EvolutionStateManager::Instance().GetPreviewSceneNameForState(state, isNeedShowReplayPreview);
    previewImage->SetTexture(isNeedPreviewImage ? PreviewStill::Of(scene) : nullptr);
    // A card that opens in view drops the tint that it had while locked.
    previewImage->SetColor(isLocked ? lockedStateImageColor : WHITE);
    ChangeLockedObjectState(isLocked);
    ChangeUnLockedObjectState(!isLocked);
}

void PreviewStateImage::ChangeLockedObjectState(bool isActive) const {
    for (SceneObject* object : lockedObjects) object->SetActive(isActive);
}

void PreviewStateImage::ChangeUnLockedObjectState(bool isActive) const {
    for (SceneObject* object : unlockedObjects) object->SetActive(isActive);
}

void PreviewStateImage::ShowPreview() {
    wantsLiveView = true;
    loadedPreviewSceneName = EvolutionStateManager::Instance().LoadPreviewScene(evolutionState, true);
    PreviewSceneController::AddOnLoadedCallback(evolutionState, WhileAlive([this] { GoLive(); }));
}

void PreviewStateImage::GoLive() {
    // The card was stopped before the scene arrived.
    if (!wantsLiveView) return;
    previewImage->SetTexture(renderTexture);
    // The time starts at -1, so a first view is not moved; after a stop at 2.5 seconds the next
    // one resumes at 2.5.
    if (lastAnimationTimeForStaticImage > 0.f)
        PreviewSceneController::Find(evolutionState)->SetPlayableDirectorToTime(lastAnimationTimeForStaticImage);
}

void PreviewStateImage::StopShowPreview() {
    if (!std::exchange(wantsLiveView, false)) return;
    // Read before the unload; if the scene has not arrived, the earlier time is kept.
    if (const auto* scene = PreviewSceneController::Find(evolutionState))
        lastAnimationTimeForStaticImage = static_cast<float>(scene->GetPlayableDirectorTime());
    EvolutionStateManager::Instance().UnloadCurrentPreviewScene(loadedPreviewSceneName);

    // The live view never replaced the picture, so there is nothing to freeze.
    if (previewImage->GetTexture() != renderTexture.Get()) return;
    // Copied, since the next preview filmed into the render texture draws over it.
    SaveRenderTextureToStaticTexture(*renderTexture);
    previewImage->SetTexture(staticPreviewTexture.get());
}

void PreviewStateImage::SaveRenderTextureToStaticTexture(const RenderTexture& texture) {
    // Made at the first freeze and reused by later ones.
    if (!staticPreviewTexture) staticPreviewTexture = std::make_unique<Texture>();
    staticPreviewTexture->SetImage(texture.ReadPixels());
}

}  // namespace game
