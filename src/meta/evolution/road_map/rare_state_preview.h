#pragma once

#include "core/game.h"
#include "meta/evolution/previews/preview_state_image.h"
#include "meta/evolution/states/rare_state_info.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CustomButton;

// A rare state's card on the road map. It can be bought once the one before it is, and then played.
class RareStatePreview : public PreviewStateImage {
public:
    Event<RareStatePreview&> OnPlayButtonClicked;
    Event<RareStatePreview&> OnBuyButtonClicked;

    const RareStateInfo& GetRareStateInfo() const { return rareStateInfo; }
    void SetupRareStage(const RareStateInfo& info);
    void ForceUpdateRareState(bool isComingSoon);
    // Locks or unlocks the buy button by what the player can afford.
    void CheckBuyButtonOnActive();
    // Celebrates the purchase.
    void StateUnlocked();

private:
    void OnCreate() override;
    void ShowComingSoon();
    void ShowPrice();
    void ShowPlayButton();
    void SetBackgroundShine(bool withButton);
    void UnlockBuyButton();
    void LockBuyButton();

    Handle<CustomButton> playButton;
    Handle<CustomButton> buyButton;
    Vector2 lockedBuyButtonSizeDelta{0.f};
    Vector2 unlockedPlayButtonSizeDelta{0.f};
    Handle<Label> dnkCountText;
    Handle<UiImage> shineImage;
    Handle<Sprite> roundShineSprite;
    Handle<Sprite> roundShineWithButtonSprite;
    Handle<SceneObject> comingSoonSceneObject;

    RareStateInfo rareStateInfo;

    AUTHORED(RareStatePreview, PreviewStateImage, playButton, buyButton, lockedBuyButtonSizeDelta,
             unlockedPlayButtonSizeDelta, dnkCountText, shineImage, roundShineSprite, roundShineWithButtonSprite,
             comingSoonSceneObject);
};

}  // namespace game
