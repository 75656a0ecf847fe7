/*
 * Films a preview scene and lets others find it by its state. A running preview registers itself
 * when created, runs the callbacks that waited for it and then draws on each late update.
 * TakeStill skips the registration and draws a single picture.
 */
#include "meta/evolution/previews/preview_scene_controller.h"

#include "engine/animation/timeline_player.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace game {

REGISTER(PreviewSceneController);

PreviewSceneController* PreviewSceneController::Find(EvolutionState state) {
    return (*SceneControllers)[state];
}

void PreviewSceneController::AddOnLoadedCallback(EvolutionState state, Action callback) {
    if (callback) (*OnPreviewSceneLoadedCallback)[state].push_back(std::move(callback));
}

void PreviewSceneController::OnCreate() {
    renderCamera->SetEnabled(false);
    // TakeStill sets this before it activates the holder, so a still neither registers nor uses up
    // waiting callbacks.
    if (isStill) return;
    (*SceneControllers)[sceneEvolutionState] = this;
    // Registration comes first because a callback such as PreviewStateImage::GoLive uses Find.
    // Taking the list out leaves callbacks added meanwhile for the next preview.
    for (const Action& callback : std::exchange((*OnPreviewSceneLoadedCallback)[sceneEvolutionState], {}))
        Guarded(callback);
}

void PreviewSceneController::SetPlayableDirectorToTime(float seconds) {
    playableDirector->SetTime(seconds);
}

double PreviewSceneController::GetPlayableDirectorTime() const {
    return playableDirector->GetTime();
}

void PreviewSceneController::ChangeRenderTexture(RenderTexture& texture) {
    renderCamera->targetTexture = texture;
}

void PreviewSceneController::TakeStill(SceneObject& holder, RenderTexture& texture) {
    isStill = true;
    ChangeRenderTexture(texture);
    holder.SetActive(true);
    Film();
    holder.SetActive(false);
}

void PreviewSceneController::Film() {
    const Fog hostFog = Fog::Current();
    fog.ApplyFog();
    renderCamera->Render();
    // The fog is global, so the main scene gets back what it had.
    Fog::Current() = hostFog;
}

}  // namespace game
