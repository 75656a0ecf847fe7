#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Spline;
}  // namespace engine

namespace game {

class Player;

// Something that the player gets onto by steering at it, waits on out of the enemies' reach, and leaves when the
// joystick points a new way or the level ends.
class PerchController : public BaseGroundController {
public:
    void Initialize(Player& player) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { LetGo(); }

    // `direction` is the joystick's on the ground; none when the level has ended.
    virtual void LeavePerch(std::optional<Vector3> direction) = 0;

    // Whether a player who is free to move steers at the point. Headings are not wrapped at 180 degrees.
    bool IsSteeringAt(Vector3 point, Vector3 head) const;
    void TakePlayer();
    // Moves the player along the path on physics steps, from one percent to another.
    Tween Carry(Spline& path, float from, float to, const AnimationInfo& timing, Action onStep = {});
    void Perch();
    void Land(Vector3 forward);

    // Swings a path about the vertical through `centre`, until it approaches it at that heading.
    static void AimPath(Spline& path, Vector3 centre, float heading);

    // The settings for this player's template.
    template <class Settings>
    const Settings& SettingsFor(const Player& player, const std::vector<Settings>& overrides,
                                const Settings& fallback) const {
        const auto own = std::ranges::find(overrides, TemplatePathOf(player), &Settings::playerTemplatePath);
        return own == overrides.end() ? fallback : *own;
    }

    AnimationInfo rotatePlayerAnimationInfo;

private:
    static const std::string& TemplatePathOf(const Player& player);

    void GameWindow_OnJoystick(Vector2 input);
    void LevelManager_OnLevelEnded();
    void ShowPlayer();
    void LetGo();

    float maxJoystickAndMonkeyAngleDistance = 30.f;  // degrees

    Vector3 currentJoyStickDirection;
    bool isHolding = false;
    bool isPerched = false;
    bool isLevelEnded = false;

    AUTHORED(PerchController, BaseGroundController, rotatePlayerAnimationInfo, maxJoystickAndMonkeyAngleDistance);
};

}  // namespace game
