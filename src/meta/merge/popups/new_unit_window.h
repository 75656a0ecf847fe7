#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace game {

// Shows off a new main unit, and offers to play as it.
class NewUnitWindow : public BaseWindow {
public:
    static constexpr std::string_view NEW_UNIT_OFFER = "new_unit_show";
    static constexpr std::string_view PLAY_TAP = "new_unit_play_tap";

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    void OnCreate() override;

    Handle<Button> closeButton;
    Handle<Button> playButton;
    Handle<UiImage> unitImage;

    Handle<SceneObject> unit;

    AUTHORED(NewUnitWindow, BaseWindow, closeButton, playButton, unitImage);
};

}  // namespace game
