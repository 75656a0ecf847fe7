/*
 * Describes a road map card through authored parts, the default look captured from them at
 * creation, and two flags for the changes now in force. The owner sets the position, applies a
 * look and resets the card before giving it to another stop.
 */
#pragma once

#include "core/game.h"
#include "meta/evolution/previews/preview_state_image.h"
#include "meta/evolution/road_map/evolution_state_in_road_map.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;

// One stop of the road map. Cards are reused, so ResetPreview() undoes all that the other operations add.
class RoadMapStatePreview : public PreviewStateImage {
public:
    // The card's own methods do not read this, so setting it alone changes nothing on screen.
    EvolutionStateInRoadMap position;

    void SetCurrent();
    bool IsCurrent() const { return isCurrentPreview; }
    // Marks the first stop of a later pass.
    void SetNewEvolutionPreview(int repliesCount);
    void ShowReward(int reward);
    void HideReward();
    void ResetPreview();
    SceneObject& DnkImage() const;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    Handle<Sprite> currentStageRingSprite;
    Handle<SceneObject> maskImageStagePreview;
    float currentStageMaskPreviewScale = 1.f;
    Handle<UiImage> ringImage;
    Handle<UiImage> dnkImage;
    Handle<BaseAnimation> showArrowAnimation;
    Handle<BaseAnimation> showRewardAnimation;
    Handle<Label> dnaRewardText;
    Handle<UiRect> dnaCountUiRect;
    std::vector<Handle<UiImage>> imagesForColoring;
    // Picked by remainder of the list's size, so Validate refuses an empty list.
    std::vector<Color> colorsForBranches;
    std::vector<Handle<SceneObject>> newEvolutionPreviewStateObjects;
    // Added when the look is applied and subtracted on reset, so it must keep its value in
    // between.
    Vector2 dnkRewardOffsetForNewEvolutionPreview{0.f};
    Handle<UiRect> dnkRewardUiRect;

    // Captured from the scene objects in OnCreate, hence not among the authored fields below.
    Handle<Sprite> defaultRingSprite;
    Vector2 defaultRingSizeDelta{0.f};
    float startMaskPreviewScale = 1.f;
    bool isCurrentPreview = false;
    bool isNewEvolutionPreview = false;

    AUTHORED(RoadMapStatePreview, PreviewStateImage, currentStageRingSprite, maskImageStagePreview,
             currentStageMaskPreviewScale, ringImage, dnkImage, showArrowAnimation, showRewardAnimation, dnaRewardText,
             dnaCountUiRect, imagesForColoring, colorsForBranches, newEvolutionPreviewStateObjects,
             dnkRewardOffsetForNewEvolutionPreview, dnkRewardUiRect);
};

}  // namespace game
