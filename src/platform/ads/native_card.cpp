/*
 * Opens a card over the game, either a notice or a timed ad, and holds the game still until it
 * closes. Both ways in go through Open, which makes the new card the current one. The close
 * button, or an ad's countdown in OnUpdate, leads to Close, which releases the game and tells the
 * ad's caller how it ended.
 */
#include "platform/ads/native_card.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "publisher/sdk/quor_kit.h"
#include "publisher/sdk/quor_kit_ui.h"

namespace game {

namespace {

// The SDK repeats "no ad is ready" for half a second after it has shown one, so an ad must outlast that.
constexpr float SHORTEST_AD = 0.6f;

}  // namespace

REGISTER(NativeCard);

bool NativeCard::ShowNotice(std::string_view text, std::string_view iconName) {
    if (IsUp()) return false;
    Open(text, iconName).progress->SetActive(false);
    return true;
}

bool NativeCard::ShowAd(std::string_view text, float seconds, CloseCallback onClosed) {
    if (IsUp()) return false;
    NativeCard& card = Open(text, "video");
    card.adSeconds = std::max(seconds, SHORTEST_AD);
    card.onClosed = std::move(onClosed);
    card.closeButton->Owner().SetActive(false);
    return true;
}

NativeCard& NativeCard::Open(std::string_view text, std::string_view iconName) {
    current = Instantiate(*Handle(Resources::Load<NativeCard>("platform/card")));
    Scenes::KeepAcrossLoads(current->Owner());
    current->title->SetText(QuorKit::getLocalizedString(fmt::format("{}_title", text)));
    current->body->SetText(QuorKit::getLocalizedString(fmt::format("{}_text", text)));
    current->icon->SetSprite(Resources::Load<Sprite>(fmt::format("icons/{}", iconName)));
    if (Input::IsPointerHeld()) Input::PostPointerUp();
    HoldGame(true);
    return *current;
}

void NativeCard::HoldGame(bool isHeld) {
    Time::SetFrozen(isHeld);
    // Letting go of the game must not bring the sound back while the application itself is paused.
    Audio::SetPaused(isHeld || Application::IsPaused());
    if (QuorKitUI* ui = QuorKitUI::Instance()) ui->SetIsPopupShowed(isHeld);
}

void NativeCard::OnCreate() {
    closeButton->OnClick.Add(this, [this] { Close(false); });
}

void NativeCard::OnUpdate() {
    // Only an ad has adSeconds, so a notice stays until its button is pressed. Real time is
    // counted because the game's own is frozen.
    if (!adSeconds || Application::IsPaused()) return;
    secondsShown += Time::RealDelta();
    progressFill->SetFillAmount(secondsShown / *adSeconds);
    progressText->SetText(std::to_string(CeilToInt(*adSeconds - secondsShown)));
    closeButton->Owner().SetActive(secondsShown >= SHORTEST_AD);
    if (secondsShown >= *adSeconds) Close(true);
}

void NativeCard::OnPause(bool) {
    if (current == this) HoldGame(true);
}

void NativeCard::Close(bool wasWatchedToTheEnd) {
    // The card is forgotten and the game released before the callback runs, so that the callback
    // can open another card without losing that card's hold.
    current.Reset();
    Owner().SetActive(false);
    Destroy(Owner());
    HoldGame(false);
    if (onClosed) onClosed(wasWatchedToTheEnd);
}

}  // namespace game
