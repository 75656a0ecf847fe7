/*
 * Runs one offer from its showing to its close. Show stores the offer, starts the timer, fills
 * both views and then opens one of them; after that, clicks and OnUpdate drive it. Changes of view
 * and the close go through SetState, which handles the pause and the fallback event system and
 * informs the offer's handler. Choices go to the native part through SendAction, and where no ad
 * will follow, the ads manager's close callback is invoked from here.
 */
#include "publisher/rii/quor_kit_rii_popup.h"

#include "engine/ui/ui.h"
#include "publisher/rii/layout/rii_dynamic_layout_builder.h"
#include "publisher/sdk/ads/internal_ads_manager.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_assets.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

constexpr float PHYSICS_STEP = 0.02f;  // seconds

void SendAction(QKRiiAction action) {
    QKBridgeManager::HandleRewardInsteadInterstitialAction(action);
}

void SetViewShown(SceneObject* root, bool isShown) {
    if (root) root->SetActive(isShown);
}

}  // namespace

REGISTER(QuorKitRiiPopup);

QuorKitRiiPopup& QuorKitRiiPopup::GetInstance() {
    if (instance) return *instance;
    const SceneObject* original = QuorKitAssets::Template(&QuorKitAssets::riiPopup);
    if (!original) {
        QuorKitDebug::LogError("RII popup template is not configured.");
        throw std::logic_error("QuorKit RII popup template is not configured.");
    }

    // A popup already among the root objects is preferred to a new copy, though the template has
    // to exist in either case.
    instance = QKUtils::FindComponentOnRootObjects<QuorKitRiiPopup>();
    if (!instance) instance = Instantiate(*original).GetComponent<QuorKitRiiPopup>();
    QuorKitRiiPopup& popup = *instance;
    if (popup.popupBuilder) popup.popupBuilder->SetClickAreaCallback([&popup] { popup.ClickBackground(); });
    if (popup.iconBuilder) popup.iconBuilder->SetClickAreaCallback([&popup] { popup.ShowFullView(true); });
    SetViewShown(popup.popupRoot, false);
    SetViewShown(popup.iconRoot, false);
    QKUtils::KeepAsOverlay(popup.Owner(), "[QuorKitRiiPopup]");
    return popup;
}

void QuorKitRiiPopup::Show(RiiOffer newOffer) {
    QuorKitRiiPopup& popup = GetInstance();
    if (popup.isShowing) return QuorKitDebug::LogWarning("RII popup show skipped: popup is already showing.");
    popup.offer = std::move(newOffer);
    // The offer and the timer have to be in place before BuildViews, which reads the reward, the
    // configuration and the remaining time from them.
    popup.timer.Start(popup.offer.seconds);
    // On failure isShowing stays false, so no view opens, the state handler hears nothing and a
    // later offer is not refused.
    if (!popup.BuildViews()) return;

    popup.isShowing = true;
    // An offer from an interstitial opens in full even when isPopupFirst is false.
    if (popup.offer.isPopupFirst || popup.offer.isFromInterstitial) {
        popup.ShowFullView(false);
    } else {
        popup.ShowIconView();
    }
}

void QuorKitRiiPopup::HideIfExists() {
    if (IsShowing()) instance->Hide();
}

void QuorKitRiiPopup::Hide() {
    // Cleared before SetState, so a handler that reacts to Closed by showing another offer is not
    // turned away.
    isShowing = false;
    SetViewShown(popupRoot, false);
    SetViewShown(iconRoot, false);
    SetState(QKRiiPopupState::Closed);
}

void QuorKitRiiPopup::SetVireoPause(bool pause) {
    Time::SetScale(pause ? 0.f : 1.f);
    // The physics step follows the scale: 0.02 s in normal play and 0 during the pause. Resuming
    // sets the scale to 1, whatever it was earlier.
    Time::SetFixedDelta(Time::Scale() * PHYSICS_STEP);
}

bool QuorKitRiiPopup::BuildViews() {
    // Without a configuration the default one has no rows, so Present only binds the reward and
    // the handler.
    const RCRiiUiConfigDTO config = offer.uiConfig.value_or(RCRiiUiConfigDTO());
    const auto handler = [this](AdButtonAction action, AdType adType) { Button_OnClicked(action, adType); };
    try {
        if (popupBuilder) popupBuilder->Present(config.popup, offer.reward, handler);
        if (iconBuilder) iconBuilder->Present(config.icon, offer.reward, handler);
        UpdateTimerTexts();
        return true;
    } catch (const std::exception& error) {
        QuorKitDebug::LogError(fmt::format("RII popup UI setup failed: {0}", error.what()));
        QKBridgeManager::TrackEvent({.name = "qk_rii_error", .extra1 = "popup", .extra2 = error.what()});
        return false;
    }
}

void QuorKitRiiPopup::ShowFullView(bool isFromIcon) {
    if (!popupRoot) return QuorKitDebug::LogError("RII popup UI setup failed: popup_root_not_assigned");
    // Expand is reported only when the player opens the view from the icon, not when the offer
    // starts in full.
    if (isFromIcon) SendAction(QKRiiAction::Expand);
    SetState(QKRiiPopupState::Full);
    SetViewShown(popupRoot, true);
    SetViewShown(iconRoot, false);
}

void QuorKitRiiPopup::ShowIconView() {
    // Goes on without the icon, so that the full view still closes and its pause still ends.
    if (!iconRoot) QuorKitDebug::LogError("RII icon UI setup failed: icon_root_not_assigned");
    SetState(QKRiiPopupState::Minified);
    SetViewShown(popupRoot, false);
    SetViewShown(iconRoot, true);
}

void QuorKitRiiPopup::SetState(QKRiiPopupState state) {
    const bool isFull = state == QKRiiPopupState::Full;
    if (ShouldPauseGameWhenPopupFull()) SetVireoPause(isFull);
    UpdateFallbackEventSystem(isFull);
    // The handler is copied because it may start another offer, which would replace the one that
    // owns it while it runs.
    if (const RiiStateHandler handler = offer.onStateChanged) handler(state);
}

bool QuorKitRiiPopup::ShouldPauseGameWhenPopupFull() const {
    // The default of 1 counts only within a configuration that is present; an offer without one
    // does not pause the game.
    return offer.uiConfig && offer.uiConfig->pause_game_when_popup_full == 1;
}

void QuorKitRiiPopup::UpdateFallbackEventSystem(bool isFull) {
    if (!fallbackEventSystem) return;
    // Ours gives way to any other current event system, so that the two are not active together.
    // OnUpdate repeats the check because another may come or go while the offer is open.
    const bool hasOther = EventSystem::Current() && fallbackEventSystem != EventSystem::Current();
    fallbackEventSystem->Owner().SetActive(isFull && IsActiveAndEnabled() && !hasOther);
}

void QuorKitRiiPopup::OnUpdate() {
    if (!isShowing || !timer.Step()) return;
    UpdateTimerTexts();
    UpdateFallbackEventSystem(popupRoot && popupRoot->IsActiveSelf());
    if (timer.IsOver()) RunOutOfTime();
}

void QuorKitRiiPopup::UpdateTimerTexts() {
    for (const Handle<RiiDynamicLayoutBuilder>& builder : {popupBuilder, iconBuilder}) {
        if (builder) builder->ShowRemainingTime(timer.Remaining(), timer.Duration());
    }
}

// A Watch button whose ad type is None matches no case and does nothing.
void QuorKitRiiPopup::Button_OnClicked(AdButtonAction action, AdType adType) {
    if (action == AdButtonAction::Watch && adType == AdType::Rewarded) ClickPremium();
    if (action == AdButtonAction::Watch && adType == AdType::Interstitial) ClickRegular();
    if (action == AdButtonAction::Close) ClickBackground();
    if (action == AdButtonAction::PopUp) ShowFullView(iconRoot && iconRoot->IsActiveSelf());
}

void QuorKitRiiPopup::ClickBackground() {
    if (offer.isFromInterstitial) return ClickRegular();
    // The offer is only put off: isShowing stays true, so the timer runs on behind the icon and
    // can still end it.
    ShowIconView();
    SendAction(QKRiiAction::Interstitial);
}

void QuorKitRiiPopup::ClickPremium() {
    Hide();
    // No close callback here: it comes from AdsManager::OnRewardedClosed once the ad has ended.
    SendAction(QKRiiAction::Rewarded);
}

void QuorKitRiiPopup::ClickRegular() {
    if (!isShowing) return;
    if (offer.isFromInterstitial) {
        SendAction(QKRiiAction::Interstitial);
        // Closes through the timeout path, so the native part receives Interstitial first and
        // Timeout after it.
        return RunOutOfTime();
    }
    Hide();
    SendAction(QKRiiAction::Interstitial);
    QuorKitInternal::AdsManager::Instance().InvokeRiiCloseCallback();
}

// Where no ad follows, no ad's close will end the flow for its caller.
void QuorKitRiiPopup::RunOutOfTime() {
    // Read before Hide, whose state handler may already have replaced the offer.
    const bool doesAdFollow = offer.isFromInterstitial;
    Hide();
    SendAction(QKRiiAction::Timeout);
    if (!doesAdFollow) QuorKitInternal::AdsManager::Instance().InvokeRiiCloseCallback();
}

}  // namespace game
