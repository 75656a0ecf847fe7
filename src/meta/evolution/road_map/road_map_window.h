/*
 * Joins the road scroll, a row of rare state cards and the buttons for closing and for a video
 * reward. The parts are authored, while the cards and the reward amount are filled in by Show.
 */
#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

class CustomButton;
class RareStatePreview;
class RoadMapScroll;

// Handed to Show by whoever opens the window. The flag is passed on to the road scroll.
struct RoadMapWindowInfo : BaseWindowInfo {
    bool isNeedShowOpenNextStateAnimation = false;
};

// Shows the player's place on the road, sells the rare states and offers DNA for a video.
class RoadMapWindow : public BaseWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ProgressManager_OnDnkCountChanged();
    void RareStatePreview_OnBuyButtonClicked(RareStatePreview& card);
    void RareStatePreview_OnPlayButtonClicked(RareStatePreview& card);
    void AddDnkButton_OnClick();

    // Has to run before ScrollToFirstRareCard, which reads the first card's position.
    void CreateRareCards();
    // The reference is to the card itself and not to its handle in the vector, so it survives the
    // vector's growth.
    RareStatePreview& AddRareCard();
    void ScrollToFirstRareCard();
    void GrantVideoReward();

    Handle<RareStatePreview> rareStatePreviewTemplate;
    Handle<UiRect> rareStagesContentUiRect;
    Handle<RoadMapScroll> roadMapScroll;
    Handle<CustomButton> playButton;
    Handle<CustomButton> addDnkButton;
    Handle<SceneObject> adsDnkImageTransform;
    Handle<Label> addedDnkByAdsText;

    std::vector<Handle<RareStatePreview>> existedRareStagePreviews;  // the last one is "coming soon"
    int addedDnkByAdsCount = 0;

    AUTHORED(RoadMapWindow, BaseWindow, rareStatePreviewTemplate, rareStagesContentUiRect, roadMapScroll, playButton,
             addDnkButton, adsDnkImageTransform, addedDnkByAdsText);
};

}  // namespace game
