#pragma once

#include "publisher/rii/countdown/ad_countdown.h"
#include "publisher/rii/layout/rii_ui_config.h"
#include "publisher/rii/rii_states.h"

namespace engine {
class EventSystem;
}

namespace game {

class RiiDynamicLayoutBuilder;

struct RiiOffer {
    RCRiiRewardItemDTO reward;
    float seconds = 0.f;              // that the player has to choose
    bool isPopupFirst = false;        // starts as the full view rather than as the icon
    bool isFromInterstitial = false;  // declining leads to an interstitial, so there is no icon to put it off with
    std::optional<RCRiiUiConfigDTO> uiConfig;
    RiiStateHandler onStateChanged;
};

// Offers a reward for watching an ad, as a full view or as an icon, and tells the native part what the player chose.
// There is one, made at its first use.
class QuorKitRiiPopup : public Component {
public:
    // Throws when the SDK's assets have no template for it.
    static QuorKitRiiPopup& GetInstance();
    static bool IsShowing() { return instance && instance->isShowing; }
    // Ignored while another offer shows.
    static void Show(RiiOffer offer);
    // These two close it without a word to the native part.
    static void HideIfExists();
    void Hide();

    static void SetVireoPause(bool pause);

private:
    void OnUpdate() override;
    void OnPause(bool isPaused) override { timer.SetPaused(isPaused); }
    void OnDisable() override { UpdateFallbackEventSystem(false); }

    bool BuildViews();
    void ShowFullView(bool isFromIcon);
    void ShowIconView();
    void SetState(QKRiiPopupState state);
    bool ShouldPauseGameWhenPopupFull() const;
    void UpdateFallbackEventSystem(bool isFull);
    void UpdateTimerTexts();

    void Button_OnClicked(AdButtonAction action, AdType adType);
    void ClickBackground();
    void ClickPremium();
    void ClickRegular();
    void RunOutOfTime();

    static inline Handle<QuorKitRiiPopup> instance;

    Handle<SceneObject> popupRoot;
    Handle<SceneObject> iconRoot;
    Handle<RiiDynamicLayoutBuilder> popupBuilder;
    Handle<RiiDynamicLayoutBuilder> iconBuilder;
    Handle<EventSystem> fallbackEventSystem;  // lets the full view be answered while the game's input is locked

    RiiOffer offer;
    AdCountdown timer;
    bool isShowing = false;

    AUTHORED(QuorKitRiiPopup, Component, popupRoot, iconRoot, popupBuilder, iconBuilder, fallbackEventSystem);
};

}  // namespace game
