/*
 * Declares a perch on a tree that can be climbed up and down along splines, shaken or broken, with
 * one state value for all three. The climb takes its paths and animations from whichever settings
 * record is current, and this is held by pointer. Leaving the perch goes through the climb down.
 * The shake and the break share one routine, which is told the trigger, the delays and the state
 * to end in.
 */
#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "engine/animation/animation_id.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/climbing/perch_controller.h"

namespace engine {
class Animator;
class Body;
class Spline;
}  // namespace engine

namespace game {

class BreakingTreeConstroller;
class EffectHandler;
class Player;

// A tree that the player breaks, shakes or else climbs, according to what its creature can do.
class TreeController : public PerchController {
public:
    enum class TreeState { None, Climbs, Climbed, ClimbDown, StartShake, Shaken, Breaking, Breaked };

    // Both paths end at the top: the way up begins at the foot, the way down where the player lands.
    struct TreeClimbingSettings {
        std::string playerTemplatePath;
        AnimationInfo climbingAnimationInfo;
        AnimationInfo climbingDownAnimationInfo;
        Handle<Spline> climbSplineComputer;
        Handle<Spline> climbDownSplineComputer;

        RECORD(playerTemplatePath, climbingAnimationInfo, climbingDownAnimationInfo, climbSplineComputer,
               climbDownSplineComputer);
    };

    static constexpr AnimationId CLIMB{"Climb"};
    static constexpr AnimationId CLIMB_IDLE{"ClimbIdle"};
    static constexpr AnimationId CLIMB_DOWN{"ClimbDown"};
    static constexpr AnimationId SHAKE_TREE{"Shake"};
    static constexpr AnimationId BREAK_TREE{"Break"};

    void Initialize(Player& player) override;
    void UpdateController(Vector3 playerHeadPosition) override;
    TreeState CurrentTreeState() const { return currentTreeState; }

    void Validate(Faults& faults) const override;

private:
    // Keeps a body together with a parent and a location, which is enough to put it back after it
    // has been detached and has fallen.
    struct FruitRest {
        Handle<Body> body;
        Handle<SceneObject> parent;
        Location location;
    };

    void OnCreate() override;
    // The position passed in is ignored: a request to leave always starts the climb down.
    void LeavePerch(std::optional<Vector3>) override { StartClimbDown(); }

    // Stores the address and makes no copy, so the record passed in must outlive its use here.
    void TreeClimbingSettingsChanged(const TreeClimbingSettings& settings) { currentTreeClimbingSettings = &settings; }
    void StartClimb();
    void StartClimbDown();
    void RotateSpline(float newAngle);
    void FinishClimbDown();

    void ShakeTree();
    void BreakTree();
    // Both delays count from the same start. With a fruitDelay of 0.5 and an endDelay of 2, the
    // end comes 1.5 seconds after the fruit falls.
    void Assault(AnimationId trigger, float fruitDelay, float endDelay, TreeState endState);
    void PlayShakeEffect();
    void DropFruit();
    void RestoreFruit();

    Handle<SceneObject> treeTransform;
    float radiusForStartClimb = 0.f;  // both grow with the tree's scale
    float radiusForStartShake = 0.f;
    TreeClimbingSettings defaultTreeClimbingSettings;
    // Do not add or remove elements while currentTreeClimbingSettings points at one of them, since
    // a vector may move its elements.
    std::vector<TreeClimbingSettings> overridenTreeClimbingSettings;
    std::vector<Handle<Body>> bananaBodies;  // none: those of the enemies inside

    // Seconds from the start of the shake or the break.
    float delayForShakeTree = 0.f;
    float delayForBananaFall = 0.f;
    float delayForEndShake = 0.f;
    float delayForBreakTree = 0.f;
    float delayForBreakTreeBananaFall = 0.f;
    float delayForEndBreak = 0.f;
    Handle<Animator> treeAnimator;
    Handle<BreakingTreeConstroller> breakingTreeController;
    bool isNeedShakeParticle = false;
    Handle<SceneObject> shakeParticleSpawnPoint;
    float shakeParticleDelay = 0.f;
    Handle<EffectHandler> shakeEffectTemplate;

    // This member and the two below are left out of the AUTHORED list: they are state of the
    // running game and start from their initialisers.
    TreeState currentTreeState = TreeState::None;
    // Points at a member of this same object until other settings are chosen, so it is not null at
    // the start.
    const TreeClimbingSettings* currentTreeClimbingSettings = &defaultTreeClimbingSettings;
    std::vector<FruitRest> fruit;

    AUTHORED(TreeController, PerchController, treeTransform, radiusForStartClimb, radiusForStartShake,
             defaultTreeClimbingSettings, overridenTreeClimbingSettings, bananaBodies, delayForShakeTree,
             delayForBananaFall, delayForEndShake, delayForBreakTree, delayForBreakTreeBananaFall, delayForEndBreak,
             treeAnimator, breakingTreeController, isNeedShakeParticle, shakeParticleSpawnPoint, shakeParticleDelay,
             shakeEffectTemplate);
};

}  // namespace game
