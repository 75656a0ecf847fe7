#pragma once

#include "core/game.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

// Opens the game's page on a social network, and pays coins once when the player has left the game to see it.
class SocialNetworkButton : public Component {
public:
    bool IsFollowedInNetwork() const;

private:
    static constexpr std::string_view IS_FOLLOWED_ON_NETWORK_PREFIX = "is_followed_in_";
    static constexpr float FAR_DISTANCE_CAMERA = 5.f;
    static constexpr float SHARE_OF_LEVEL_REWARD = 0.5f;

    void OnStart() override;
    void OnPause(bool isPaused) override;
    void Button_OnClick();
    void ShowReward(float coinsBefore);
    std::string Key() const { return std::string(IS_FOLLOWED_ON_NETWORK_PREFIX) + socialNetworkName; }

    Handle<Button> button;
    bool isUiAnimation = true;
    int coinBarIndex = 0;
    std::string url;
    std::string socialNetworkName;
    Handle<BaseAnimation> showHideMoneyAnimation;  // of the reward's badge
    Handle<SceneObject> moneyTransform;            // where the coins start
    float reward = 0.f;                            // unless the price table has the current unit
    Handle<Label> counter;

    bool isClicked = false;

    AUTHORED(SocialNetworkButton, Component, button, isUiAnimation, coinBarIndex, url, socialNetworkName,
             showHideMoneyAnimation, moneyTransform, reward, counter);
};

}  // namespace game
