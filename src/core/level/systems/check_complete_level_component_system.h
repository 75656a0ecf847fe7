#pragma once

#include "core/level/systems/base_level_component_system.h"

namespace game {

class FinishCameraMovementComponent;
class PlayFinishAnimationComponent;
struct AnimationInfo;
struct Location;

// Watches for the goal, plays the chunk's finish animation and camera move, and completes the level exactly once:
// when one of those two says so, or at once when neither will.
class CheckCompleteLevelComponentSystem : public BaseLevelComponentSystem {
public:
    void Initialize(CreatureChunk& chunk, Level& level) override;
    void UpdateLevelComponent() override;

    void PreCompleteLevel();
    void CompleteLevel();
    // Whether the finish has begun.
    bool IsLevelEnded() const { return isLevelEnded; }

private:
    // Each returns whether it will complete the level itself.
    bool PlayFinishAnimation();
    bool MoveFinishCamera();

    void MoveCameraTo(Location target, const AnimationInfo* animation, bool isFacingPlayer);

    Handle<PlayFinishAnimationComponent> playFinishAnimationComponent;
    Handle<FinishCameraMovementComponent> finishCameraMovementComponent;
    bool isLevelEnded = false;
    bool isLevelCompleted = false;

    AUTHORED(CheckCompleteLevelComponentSystem, BaseLevelComponentSystem);
};

}  // namespace game
