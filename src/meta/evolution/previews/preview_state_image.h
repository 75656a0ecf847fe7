#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "creatures/effects/effect_generate_info.h"

namespace engine {
class RenderTexture;
class Texture;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

// A card with a state's picture: a still one, or the live preview scene, which freezes where it is stopped.
class PreviewStateImage : public Component {
public:
    PreviewStateImage();
    ~PreviewStateImage() override;

    // Without `isNeedPreviewImage` it shows the picture that it was authored with.
    virtual void CreatePreviewImage(EvolutionState state, bool isNeedPreviewImage, bool isLocked,
                                    bool isNeedShowReplayPreview);
    EvolutionState GetEvolutionState() const { return evolutionState; }
    bool IsLocked() const { return isShownLocked; }
    UiRect& GetRect() const;

    void ShowPreview();
    void StopShowPreview();
    void PlayOpenStateEffect() const { showPreviewImageEffect.CreateAndPlayEffectNonLooping(); }

protected:
    void OnDestroy() override;
    void ChangeLockedObjectState(bool isActive) const;
    void ChangeUnLockedObjectState(bool isActive) const;

    Handle<UiImage> previewImage;

private:
    void GoLive();
    void SaveRenderTextureToStaticTexture(const RenderTexture& texture);

    Color lockedStateImageColor = WHITE;
    Handle<RenderTexture> renderTexture;  // the one that preview scenes are filmed into
    std::vector<Handle<SceneObject>> lockedObjects;
    std::vector<Handle<SceneObject>> unlockedObjects;
    EffectGenerateInfo showPreviewImageEffect;

    std::unique_ptr<Texture> staticPreviewTexture;
    EvolutionState evolutionState = EvolutionState::None;
    std::string loadedPreviewSceneName;
    float lastAnimationTimeForStaticImage = -1.f;
    bool isShownLocked = false;
    bool wantsLiveView = false;

    AUTHORED(PreviewStateImage, Component, previewImage, lockedStateImageColor, renderTexture, lockedObjects,
             unlockedObjects, showPreviewImageEffect);
};

}  // namespace game
