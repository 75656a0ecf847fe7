#pragma once

#include "core/game.h"
#include "engine/animation/animation_id.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/climbing/perch_controller.h"

namespace engine {
class Spline;
}  // namespace engine

namespace game {

class Player;

// A stone that the player jumps onto, and off again in whatever direction the joystick next points.
class StoneJumpController : public PerchController {
public:
    enum class StoneState { None, JumpUp, StoneIdle, JumpDown };

    // Both paths are authored on the stone's -z side, and each in the order in which it is travelled.
    struct StoneJumpSettings {
        std::string playerTemplatePath;
        AnimationInfo jumpUpAnimationInfo;
        AnimationInfo jumpDownAnimationInfo;
        Handle<Spline> jumpUpSpline;
        Handle<Spline> jumpDownSpline;

        RECORD(playerTemplatePath, jumpUpAnimationInfo, jumpDownAnimationInfo, jumpUpSpline, jumpDownSpline);
    };

    static constexpr AnimationId STONE_IDLE{"StoneIdle"};
    static constexpr AnimationId JUMP_UP{"JumpUp"};
    static constexpr AnimationId JUMP_DOWN{"JumpDown"};

    void Initialize(Player& player) override;
    void UpdateController(Vector3 playerHeadPosition) override;
    StoneState CurrentStoneState() const { return currentStoneState; }

    void Validate(Faults& faults) const override;

private:
    void LeavePerch(std::optional<Vector3> direction) override;

    void ChangeStoneJumpSettings(const StoneJumpSettings& settings) { currentStoneJumpSettings = &settings; }
    void StartJump();
    // `angle` is the heading from the landing spot to the stone.
    void JumpDown(float angle);
    void RotateSpline(Spline& path, float newAngle) const;

    StoneJumpSettings defaultStoneJumpSettings;
    std::vector<StoneJumpSettings> overridenStoneJumpSettings;
    Handle<SceneObject> centerStoneTransform;
    float radius = 0.f;  // grows with the stone's scale

    const StoneJumpSettings* currentStoneJumpSettings = &defaultStoneJumpSettings;
    StoneState currentStoneState = StoneState::None;
    float startYPosition = 0.f;

    AUTHORED(StoneJumpController, PerchController, defaultStoneJumpSettings, overridenStoneJumpSettings,
             centerStoneTransform, radius);
};

}  // namespace game
