/*
 * Declares the chest room's screen and the data it opens with. Show reads the camera, the number
 * of chests and the extra reward from ChestWindowInfo, and the counters below then follow the
 * visit. Results leave through static events, so a listener can subscribe before any window
 * exists.
 */
#pragma once

#include "core/game.h"
#include "engine/ui/events/pointer_handlers.h"
#include "interface/windows/base_window.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

namespace game {

class Chest;
class ChestRewardUIElement;
class CustomButton;
class RoomSuperCreature;

struct ChestWindowInfo : BaseWindowInfo {
    // This window uses only their number, to size its pool.
    std::vector<Handle<SceneObject>> worldChests;
    Handle<Camera> currentCamera;  // sees the room
    Handle<RoomSuperCreature> superCreature;
    std::string currentCreatureName;
    int extraReward = 0;
};

// The chest room's screen. It hands taps to the chests, pays their prizes, and offers another key or the way out.
class ChestOpenWindow : public BaseWindow, public PointerClickHandler {
public:
    // Raised by the continue button as well as the back button.
    static inline Event<> OnBackButtonClicked;
    // Raised when the prize's own animation is over, not when the lid opens.
    static inline Event<Chest&> OnChestLooted;
    static inline Event<> OnGetKeyRewardWatched;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void ChestRoom_OnChestOpen(Chest& chest);
    void ChestRoom_OnChestLootedAnimationEnd();
    void RewardElement_OnRewardAnimationEnd(ChestRewardUIElement& element);
    void GetKeyButton_OnClick();

    void ShowTutorial();
    void HideTutorial();
    void ShowGetKeyButton();
    void ExitChestRoom() { OnBackButtonClicked.Raise(); }

    Handle<ChestRewardUIElement> chestRewardUIElementTemplate;
    Handle<BaseAnimation> tutorialAnimation;
    Handle<CustomButton> continueButton;
    Handle<CustomButton> chestRoomBackButton;
    Handle<CustomButton> getKeyButton;
    Handle<Label> extraPrizeText;
    Handle<BaseAnimation> extraPrizeAnimatioin;
    float delayBeforeShowTutorial = 0.f;  // seconds

    std::vector<Handle<ChestRewardUIElement>> chests;
    Handle<Camera> currentCamera;
    // Runs from 0 to maxChestsCount within a visit; Show sets it back.
    int currentChestPoolIndex = 0;
    int maxChestsCount = 0;
    // Holds no data; its address identifies the delayed hint, so it can be cancelled.
    Object showTutorialId;

    AUTHORED(ChestOpenWindow, BaseWindow, chestRewardUIElementTemplate, tutorialAnimation, continueButton,
             chestRoomBackButton, getKeyButton, extraPrizeText, extraPrizeAnimatioin, delayBeforeShowTutorial);
};

}  // namespace game
