/*
 * Runs one selection card: its button's click is passed on with the card itself as the argument,
 * and selection drives the live preview, scale, outline and stars together. The card starts hidden
 * with its stars off, and waits for its owner to show it.
 */
#include "meta/evolution/replay/select_stage_previewer.h"

#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"

namespace game {

REGISTER(SelectStagePreviewer);

void SelectStagePreviewer::OnCreate() {
    button->OnClick.Add(this, [this] { OnButtonClicked.Raise(*this); });
    starsEffect->SetActive(false);
    showHideAnimation->Hide(true);
}

void SelectStagePreviewer::CreatePreviewImage(EvolutionState state, bool isNeedPreviewImage, bool isLocked,
                                              bool isNeedShowReplayPreview) {
    PreviewStateImage::CreatePreviewImage(state, isNeedPreviewImage, isLocked, isNeedShowReplayPreview);
    button->SetEnabled(!isLocked);
}

void SelectStagePreviewer::SetSelected(bool isSelected, bool isWithPreviewScene) {
    // Without the preview scene flag a running preview is left as it is, and only the look below
    // changes.
    if (isWithPreviewScene && isSelected) ShowPreview();
    if (isWithPreviewScene && !isSelected) StopShowPreview();

    // A quick change of selection would otherwise leave two tweens pulling the scale to different
    // ends. The id object serves just to find this card's scale tween.
    Tweens::Kill(&showHideObjectId);
    const AnimationInfo& info = scaleSelectedAnimationInfo;
    info.Setup(Tweens::Scale(Owner(), isSelected ? selectedScale : 1.f, info.duration), &showHideObjectId);
    outlineImage->SetSprite(isSelected ? selectedOutlineSprite : normalOutlineSprite);
    starsEffect->SetActive(isSelected);
}

void SelectStagePreviewer::SetDnkText(int dnkCount) {
    previewImage->SetColor(nextLockedStateImageColor);
    dnkCountText->SetText(std::to_string(dnkCount));
    nextStateGroup->SetActive(true);
}

void SelectStagePreviewer::Show(Action callback) {
    showHideAnimation->Show(std::move(callback));
}

void SelectStagePreviewer::Hide(Action callback) {
    showHideAnimation->Hide(false, std::move(callback));
}

}  // namespace game
