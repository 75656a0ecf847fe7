#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "meta/evolution/previews/preview_state_image.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;

// A card of the replay selection. It grows and comes alive while it is selected; a locked one cannot be tapped.
class SelectStagePreviewer : public PreviewStateImage {
public:
    Event<SelectStagePreviewer&> OnButtonClicked;

    void CreatePreviewImage(EvolutionState state, bool isNeedPreviewImage, bool isLocked,
                            bool isNeedShowReplayPreview) override;
    void SetSelected(bool isSelected, bool isWithPreviewScene);
    // Marks the card as the next state to open, at that price.
    void SetDnkText(int dnkCount);
    void Show(Action callback = {});
    void Hide(Action callback = {});

private:
    void OnCreate() override;

    Handle<BaseAnimation> showHideAnimation;
    AnimationInfo scaleSelectedAnimationInfo;
    float selectedScale = 1.f;
    Color nextLockedStateImageColor = WHITE;
    Handle<Label> dnkCountText;
    Handle<SceneObject> nextStateGroup;
    Handle<SceneObject> starsEffect;
    Handle<Button> button;
    Handle<UiImage> outlineImage;
    Handle<Sprite> normalOutlineSprite;
    Handle<Sprite> selectedOutlineSprite;

    Object showHideObjectId;

    AUTHORED(SelectStagePreviewer, PreviewStateImage, showHideAnimation, scaleSelectedAnimationInfo, selectedScale,
             nextLockedStateImageColor, dnkCountText, nextStateGroup, starsEffect, button, outlineImage,
             normalOutlineSprite, selectedOutlineSprite);
};

}  // namespace game
