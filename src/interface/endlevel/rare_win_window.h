#pragma once

#include "core/game.h"
#include "interface/endlevel/base_end_level_window.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

class CustomButton;

// Ends the last level of a rare state, and shows the DNA that completing it has earned.
class RareWinWindow : public BaseWinWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    static constexpr const char* STAGE_POSTFIX = "stage_postfix";

    void OnCreate() override;
    void ClaimButton_OnClick();

    Handle<CustomButton> claimButton;
    Handle<Label> dnkCountText;
    Handle<Label> stateNameText;
    Handle<SceneObject> dnkImageTransform;
    Handle<UiRect> dnkLayoutUiRect;

    AUTHORED(RareWinWindow, BaseWinWindow, claimButton, dnkCountText, stateNameText, dnkImageTransform,
             dnkLayoutUiRect);
};

}  // namespace game
