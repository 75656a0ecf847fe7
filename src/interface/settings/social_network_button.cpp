/*
 * Opens a social page and pays for the first visit. A click only arms the reward; the next pause
 * event stores the coins and the followed key, then starts the coin flight. The flight is for
 * show: the coins have already been added, and the value bar counts up from the earlier amount.
 */
#include "interface/settings/social_network_button.h"

#include "core/config/remote_config_helper.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "engine/net/browser.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/tables/evolution_prices.h"

namespace game {

REGISTER(SocialNetworkButton);

bool SocialNetworkButton::IsFollowedInNetwork() const {
    return CustomPrefs::GetBool(Key(), false);
}

// Not at creation: the badge's animation must have been created first.
void SocialNetworkButton::OnStart() {
    if (IsFollowedInNetwork()) {
        showHideMoneyAnimation->Hide(/*isImmediately=*/true);
    } else {
        showHideMoneyAnimation->Show();
    }
    button->OnClick.Add(this, &SocialNetworkButton::Button_OnClick);

    const UnitPrice* price = RemoteConfigHelper::TryGetUnitPrice(ProgressManager::EvolutionStateInBranch(),
                                                                 ProgressManager::ChunkIndexInBranchesLogic());
    // A level reward of 300 pays 150. Without a price the authored reward stands.
    if (price) reward = price->LevelReward() * SHARE_OF_LEVEL_REWARD;
    counter->SetText("+" + CurrencyConvertationService::Convert(reward));
}

void SocialNetworkButton::Button_OnClick() {
    // Once the key is stored, a click still opens the page but arms nothing.
    isClicked = !IsFollowedInNetwork();
    Browser::Open(url);
}

// The coins are stored together with the key, as a paused game may never come back to finish the flight.
void SocialNetworkButton::OnPause(bool) {
    // The flag is cleared on reading, so the resume that follows a pause cannot pay a second time.
    if (!std::exchange(isClicked, false)) return;
    // Read before the coins are added, as the bar has to start from the old count.
    const float coinsBefore = ProgressManager::CoinsCount();
    ProgressManager::AddCoinsWithoutValueBarUpdates(reward);
    CustomPrefs::SetBool(Key(), true);
    ShowReward(coinsBefore);
}

void SocialNetworkButton::ShowReward(float coinsBefore) {
    WindowManager& windows = WindowManager::Instance();
    const Action finish = WhileAlive([this] {
        // Sets the bar to the stored count, whatever the flight has counted up to, before the
        // badge goes away.
        WindowManager::Instance().ChangeCountForValueBar(coinBarIndex, ProgressManager::CoinsCount());
        showHideMoneyAnimation->Hide();
    });
    FlightOptions options{.isUiAnimation = isUiAnimation, .valueBarIndex = coinBarIndex};
    if (!isUiAnimation) options.zOffset = FAR_DISTANCE_CAMERA;
    const Vector3 start = isUiAnimation ? moneyTransform->Position() : WindowManager::FlightPoint(*moneyTransform);
    windows.StartValueCollectedAnimation(
        start, reward, {.animationEnded = finish, .onEndFly = windows.CountUp(coinBarIndex, coinsBefore)}, options);
}

}  // namespace game
