/*
 * Puts the merge board's buttons, bars and offers on one screen and turns clicks and touches into
 * actions on the board. A MergeWindowInfo carries the board's points and the evolution progress;
 * it travels through Show as a plain BaseWindowInfo, and Arrange takes it in its full type.
 * Touches come in through the two TouchReceiver handlers, with the dragger as the member that
 * carries units, and news of the board comes in through the MergeManager handlers. The authored
 * handles name the parts of the scene, while price, reward and the play lock are state of the
 * running window.
 */
#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "interface/windows/base_window.h"
#include "meta/merge/board/unit_dragger.h"

namespace engine {
class Button;
class Label;
class UiRect;
struct PointerEvent;
}  // namespace engine

namespace game {

class CustomButton;
class EndgameButtons;
class IdleRewardNotification;
class MergeProgressBar;
class SkipTimeOffer;
class SpriteFadeComponent;
class StoneOffer;
class TextSizeLimiter;
class TouchReceiver;
class TutorialManager;

struct MergeWindowInfo : BaseWindowInfo {
    // Points of the board that the window's rows are placed over.
    Vector3 topButtonPosition = ZERO;
    Vector3 bottomButtonsPositions = ZERO;
    Vector3 progressBarPosition = ZERO;
    // This field and the next three hold the same values, in the same order, as the arguments of
    // MergeManager_OnMainUnitChanged, so a change to one set has to be matched in the other.
    EvolutionState currentUnit = EvolutionState::None;
    EvolutionState nextUnit = EvolutionState::None;
    int currentIndex = 0;
    int chunksInState = 0;
    bool shouldShowUnlockStoneButton = false;
};

// The board's screen: its buttons, and the touches that carry its units.
class MergeWindow : public BaseWindow {
public:
    static constexpr std::string_view GET_UNIT_OUTCOME = "buy_unit_outcome";
    static constexpr std::string_view COINS_INCOME_BY_ADS = "merge_window_ads_income";

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    // Default arguments follow the static type of the caller's pointer, so these must agree with
    // the ones in the base class.
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;
    // The screen height, in pixels from the bottom, of the lower edge of the progress bar and its portraits.
    float ProgressBarBottom() const;

private:
    void OnCreate() override;
    void Arrange(const MergeWindowInfo& info) const;
    void UpdateButtons();
    void CheckMoney() const;
    void SetButtonsEnabled(bool isEnabled) const;
    void HideButtons() const;
    void OfferCoins() const;

    void SpawnButton_OnClick();
    void GetCoinsButton_OnClick();
    void PlayButton_OnClick() const;
    void TouchReceiver_OnPointerDown(const PointerEvent& touch);
    void TouchReceiver_OnPointerUp(const PointerEvent& touch);
    void MergeManager_OnMainUnitChanged(EvolutionState current, EvolutionState next, int chunkIndex, int chunksInState);
    void MergeManager_OnUnitSell(float coins) const;

    Handle<TouchReceiver> touchReceiver;
    // Held by value, which is why its header is included above while the handled types are only
    // declared.
    UnitDragger dragger;
    float chestOpenDistance = 0.5f;  // pixels that a tap may stray
    Handle<CustomButton> spawnButton;
    Handle<Label> spawnPrice;
    Handle<Button> getCoinsButton;
    Handle<Label> adsCoinsCounter;
    Handle<TextSizeLimiter> textSizeLimiter;
    Handle<UiRect> adsHorizontalLayout;
    Handle<Button> playButton;
    Handle<SceneObject> bottomButtonsTransform;
    Handle<SceneObject> topButtonsTransform;
    Handle<SceneObject> topBarsTransform;
    Handle<SpriteFadeComponent> trashBin;
    Handle<IdleRewardNotification> unitSellNotification;
    Handle<MergeProgressBar> mergeProgressBar;
    Handle<TutorialManager> tutorialManager;
    Handle<SkipTimeOffer> skipTimeOffer;
    Handle<StoneOffer> stoneOffer;
    Handle<EndgameButtons> endgameButtons;

    // From here on the fields are missing from AUTHORED, so they begin at these defaults.
    float currentPrice = 0.f;
    float currentReward = 0.f;  // for an ad
    bool isPlayButtonLocked = false;

    AUTHORED(MergeWindow, BaseWindow, touchReceiver, Inlined(dragger), chestOpenDistance, spawnButton, spawnPrice,
             getCoinsButton, adsCoinsCounter, textSizeLimiter, adsHorizontalLayout, playButton, bottomButtonsTransform,
             topButtonsTransform, topBarsTransform, trashBin, unitSellNotification, mergeProgressBar, tutorialManager,
             skipTimeOffer, stoneOffer, endgameButtons);
};

}  // namespace game
