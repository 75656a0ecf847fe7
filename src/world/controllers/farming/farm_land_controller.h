#pragma once

#include "core/game.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class AnimatablePlayer;
class EventCollider;
class FarmLand;
class Level;
struct FarmingState;
class Player;
class StateCycle;

// A field that the player works step by step, by walking over its lands with the step's tool. When all lands are
// done the next step begins, and in the last one each land adds to the level's score.
class FarmLandController : public BaseGroundController {
public:
    static inline Event<int /*valueOfLand*/> OnFinalStateReached;

    // Starts the cycle again.
    void Initialize(Player& newPlayer) override;
    const FarmingState* CurrentState() const { return currentState; }
    const std::vector<Handle<FarmLand>>& Lands() const { return lands; }

    void Validate(Faults& faults) const override;

private:
    // The level whose aim popup the player has closed, for every field of it.
    static inline Handle<Level> levelOfAnsweredGoal;

    void OnCreate() override;
    void OnDestroy() override { RemoveInteractionCollider(); }

    void ObjectAimPopup_OnClose();
    static bool IsToolDue();
    // After `startInteractionDelay`, the trigger of the current step on the player.
    void HandOutTool();
    void AddInteractionCollider();
    void RemoveInteractionCollider();
    void Trigger_OnTrigger(Collider& other);
    void TryProcessLand(FarmLand& land);
    void PointAtRemainingLands();
    void Land_OnStateChanged();

    void ChangeProcessingState();
    void CleanPreviousFarmingState();
    void StartNextFarmingState();
    void FinishFarm() { SetIsAim(false); }

    int valueOfLand = 1;
    std::vector<Handle<FarmLand>> lands;  // none: all below
    Handle<StateCycle> readOnlyStateCycle;
    int landsAmountForArrows = 0;       // arrows show when no more than this many are left
    float startInteractionDelay = 2.f;  // seconds until the player gets each step's tool

    Handle<AnimatablePlayer> player;
    Handle<EventCollider> trigger;
    const FarmingState* currentState = nullptr;
    int processedCount = 0;
    int finishedLandsCount = 0;
    bool isOnFinalState = false;
    bool isAuthoredAim = false;

    AUTHORED(FarmLandController, BaseGroundController, valueOfLand, lands, readOnlyStateCycle, landsAmountForArrows,
             startInteractionDelay);
};

}  // namespace game
