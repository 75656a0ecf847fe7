#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace game {

class RoomSuperCreature;

struct NewMuseumUnitWindowInfo : BaseWindowInfo {
    NewMuseumUnitWindowInfo() = default;
    explicit NewMuseumUnitWindowInfo(std::string path) : creaturePath(std::move(path)) {}

    std::string creaturePath;  // of a RoomSuperCreature template
};

// Presents a finished super creature, and leads on to the museum's screen.
class NewMuseumUnitWindow : public BaseWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    static constexpr std::string_view UNLOCK_KEY = "Unlock";

    void OnCreate() override;
    void Present(const RoomSuperCreature& creatureTemplate);
    void ContinueButton_OnClick();

    Handle<Button> continueButton;
    Handle<UiImage> unitImage;

    Handle<RoomSuperCreature> creature;

    AUTHORED(NewMuseumUnitWindow, BaseWindow, continueButton, unitImage);
};

}  // namespace game
