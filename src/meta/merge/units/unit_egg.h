#pragma once

#include "core/game.h"
#include "meta/merge/units/countdown.h"

namespace engine {
class Animator;
}

namespace game {

class EggShapeChanger;
class UnitInfo;

// The shell around a unit that is still waiting. It passes through three stages, and lets its unit out at the end.
class UnitEgg : public Component {
public:
    static constexpr float STAGE_CHANGE_PERSENT = 0.34f;
    static constexpr int MAX_EGG_STAGE = 2;
    static constexpr std::string_view CURRENT_STATE = "CurrentState";
    static constexpr std::string_view CHANGE_STATE = "ChangeState";
    static constexpr std::string_view INITIALIZE = "Initialize";

    void Initialize(UnitInfo& owner, DateTime startTime, DateTime finishTime);
    void SkipTime(int seconds);
    void StopTimer() { shouldUpdate = false; }
    void SetLastStage() const { ShowStageAtOnce(MAX_EGG_STAGE); }

    bool CanOpen() const { return canOpen; }
    const Countdown& Wait() const { return countdown; }
    int CurrentStage() const { return currentStage; }
    // Seconds until the shape that it is changing to is reached.
    float GetBlendShapeTimeDifference() const;

private:
    void OnUpdate() override;
    void Resume();
    void ShowStageAtOnce(int stage) const;
    void AdvanceStage();
    void OpenEgg();
    float HalfTime() const { return countdown.totalSeconds * 0.5f; }

    CountdownDisplay display;
    Handle<Animator> animator;  // these three may be none
    Handle<EggShapeChanger> eggShapeChanger;
    Handle<SceneObject> idleEffect;

    Handle<UnitInfo> unitInfo;
    Countdown countdown;
    float currentTime = 0.f;  // seconds since the start, by the frames
    int currentStage = 0;
    bool shouldUpdate = false;
    bool canOpen = false;

    AUTHORED(UnitEgg, Component, Inlined(display), animator, eggShapeChanger, idleEffect);
};

}  // namespace game
