#pragma once

#include "core/game.h"
#include "engine/ui/ui.h"

namespace game {

// Shows on an ad button whether its ad is ready: the picture when it is, a spinner and a countdown while it is not.
class AdsImage : public Component {
public:
    static constexpr int SECONDS_COUNT = 9;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void QuorKitController_OnRewardClose();
    void CheckAvailability();
    void ShowAvailability(bool isAvailable);
    Routine Spin();

    Handle<UiImage> adsImage;
    Handle<SceneObject> noAdsGroup;
    Handle<UiRect> loadImageUiRect;
    Handle<Label> timerText;
    float rotationSpeed = -200.f;  // degrees a second
    float checkDelay = 1.f;        // seconds between checks while no ad is ready
    std::string adsPlaceName;

    bool isAdsAvailable = true;
    float deltaTimeAmount = 0.f;  // seconds spun since an ad last closed
    RoutineId rotationRoutine{};
    Object waitingId;

    AUTHORED(AdsImage, Component, adsImage, noAdsGroup, loadImageUiRect, timerText, rotationSpeed, checkDelay,
             adsPlaceName);
};

}  // namespace game
