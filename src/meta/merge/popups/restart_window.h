#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// Offers to play the whole evolution again, with higher rewards.
class RestartWindow : public BaseWindow {
public:
    static constexpr std::string_view REWARD_KEY = "restartwindow_reward";
    static constexpr std::string_view REPLAY_OFFER = "replay_offer";
    static constexpr std::string_view REPLAY_TAP = "replay_tap";
    static constexpr int DEFAULT_BONUS_PERCENT = 50;

private:
    void OnCreate() override;
    static int NextBonusPercent();
    static bool IsSuperCreatureLeft();
    void Close(bool canRestartLater);
    void RestartButton_OnClick();

    Handle<Button> restartButton;
    Handle<Button> closeButton;
    Handle<Label> rewardText;
    Handle<SceneObject> openCreatureField;  // promises a new super creature

    AUTHORED(RestartWindow, BaseWindow, restartButton, closeButton, rewardText, openCreatureField);
};

}  // namespace game
