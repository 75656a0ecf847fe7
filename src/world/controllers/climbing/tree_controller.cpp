/*
 * Lets the player break, shake or climb a tree, whichever its abilities allow, in that order of
 * preference. UpdateController picks the action once the player is close and steers at the trunk.
 * A climb goes through the base class's take, carry, perch and land steps and can be repeated,
 * while shaking and breaking go through Assault and end in a state that blocks the tree until the
 * next Initialize. Delayed steps are keyed to this controller, so the base class's Initialize
 * cancels them before the fruit is put back.
 */
#include "world/controllers/climbing/tree_controller.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "core/diagnostics/custom_debug.h"
#include "core/extensions/vectors.h"
#include "core/math/custom_math.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "world/controllers/breaking/breaking_tree_constroller.h"
#include "world/controllers/player_takeover.h"

namespace game {

REGISTER(TreeController);

void TreeController::OnCreate() {
    PerchController::OnCreate();
    // Without listed bodies, the bodies of the tree's enemies serve as its fruit.
    if (bananaBodies.empty()) {
        for (const Handle<EnemyCreature>& enemy : enemyCreatures)
            bananaBodies.emplace_back(enemy->GetCreature().Rigidbody());
    }
    for (const Handle<Body>& body : bananaBodies) {
        // Parent and location are recorded once, before anything can fall, and every later
        // RestoreFruit returns to them.
        if (body) fruit.push_back({body, body->Owner().Parent(), Location(body->Owner())});
    }
}

void TreeController::Initialize(Player& player) {
    PerchController::Initialize(player);
    currentTreeState = TreeState::None;
    // The breakable tree gets the same player, since its Break depends on that player's strength
    // and position.
    if (breakingTreeController) breakingTreeController->Initialize(player);
    TreeClimbingSettingsChanged(SettingsFor(player, overridenTreeClimbingSettings, defaultTreeClimbingSettings));
    RestoreFruit();
}

void TreeController::UpdateController(Vector3 playerHeadPosition) {
    if (currentTreeState != TreeState::None || !currentPlayer) return;
    const Vector3 trunk = treeTransform->Position();
    // The action's radius is scaled by the tree's x scale: 1.5 at scale 2 reaches 3. A player who
    // can break but not shake trees is measured with the climbing radius.
    const float reach =
        Owner().LocalScale().x * (currentPlayer->CanShakeTrees() ? radiusForStartShake : radiusForStartClimb);
    if (Length(Extensions::OnGround(trunk - playerHeadPosition)) > reach || !IsSteeringAt(trunk, playerHeadPosition))
        return;

    if (currentPlayer->CanBreakTrees()) {
        BreakTree();
    } else if (currentPlayer->CanShakeTrees()) {
        // Shaking wins over climbing, so a player who can shake trees never climbs one. A tree
        // without a climbing path simply ignores a player who can do neither.
        ShakeTree();
    } else if (currentTreeClimbingSettings->climbSplineComputer) {
        StartClimb();
    }
}

void TreeController::StartClimb() {
    CustomDebug::Log("Climb up");
    AudioManager::Play(ConstantSoundType::ClimbUp);
    currentTreeState = TreeState::Climbs;
    TakePlayer();

    Spline& path = *currentTreeClimbingSettings->climbSplineComputer;
    const Vector3 foot = currentPlayer->Owner().Position();
    // Turning comes before pinning the first point to the player's feet, because the turn moves
    // the whole path.
    RotateSpline(CustomMath::YAngleBetweenPoints(foot, treeTransform->Position()));
    path.SetPoint(0, foot);

    currentPlayer->SetTriggerHash(CLIMB);
    TurnPlayerTowards(*currentPlayer, treeTransform->Position(), rotatePlayerAnimationInfo, *this);
    // Carry calls this on each step of the ride, so the sound is requested again and again while
    // climbing.
    const auto scrabble = [] { AudioManager::Play(ConstantSoundType::ClimbProcess); };
    Carry(path, 0.f, 1.f, currentTreeClimbingSettings->climbingAnimationInfo, scrabble).OnComplete([this] {
        currentPlayer->SetTriggerHash(CLIMB_IDLE);
        currentTreeState = TreeState::Climbed;
        Perch();
    });
}

void TreeController::RotateSpline(float newAngle) {
    Spline& up = *currentTreeClimbingSettings->climbSplineComputer;
    AimPath(up, treeTransform->Position(), newAngle);
    // The way down takes the pose of the way up, so both stay on the side from which the player
    // came. Validate makes sure that a tree with a way up also has a way down.
    currentTreeClimbingSettings->climbDownSplineComputer->Owner().SetPositionAndRotation(up.Owner().Position(),
                                                                                         up.Owner().Rotation());
}

void TreeController::StartClimbDown() {
    AudioManager::Play(ConstantSoundType::ClimbDown);
    AudioManager::Play(ConstantSoundType::OnGroundAfterClimb);
    currentTreeState = TreeState::ClimbDown;

    const Spline& up = *currentTreeClimbingSettings->climbSplineComputer;
    Spline& down = *currentTreeClimbingSettings->climbDownSplineComputer;
    // The lower end keeps its own ground position but takes the height at which the climb began.
    // The upper end is joined to the top of the way up, where the player sits, so the descent
    // starts without a jump.
    down.SetPoint(0, Extensions::SetValues(down.Point(0), Extensions::KEEP, up.Point(0).y));
    down.SetPoint(down.PointCount() - 1, up.Point(up.PointCount() - 1));

    currentPlayer->SetTriggerHash(CLIMB_DOWN);
    // This path is stored from the ground upwards, like the way up, and so is travelled from 1 to
    // 0.
    Carry(down, 1.f, 0.f, currentTreeClimbingSettings->climbingDownAnimationInfo).OnComplete([this] {
        FinishClimbDown();
    });
}

void TreeController::FinishClimbDown() {
    currentTreeState = TreeState::None;
    Body& body = *currentPlayer->GetCreature().Rigidbody();
    // The player was turned to the trunk for the climb and is not turned for the descent. Half a
    // turn, say from a heading of 40 to 220, makes the walk start away from the tree.
    const Quaternion away = AngleAxis(180.f, UP) * body.Rotation();
    body.SetRotation(away);
    Land(away * FORWARD);
}

void TreeController::ShakeTree() {
    AudioManager::Play(ConstantSoundType::ShakeTreeWithAnimation);
    currentTreeState = TreeState::StartShake;
    // The delays for the fruit, the particles, the tree's animation and the end all count from
    // this call, not from one another. With 0.5 for the fruit and 2 for the end, the fruit falls
    // 1.5 seconds before the player is released.
    Assault(SHAKE_TREE, delayForBananaFall, delayForEndShake, TreeState::Shaken);
    if (isNeedShakeParticle) Tweens::After(this, shakeParticleDelay, [this] { PlayShakeEffect(); });
    if (treeAnimator) Tweens::After(this, delayForShakeTree, [this] { treeAnimator->SetTrigger(SHAKE_TREE); });
}

void TreeController::BreakTree() {
    currentTreeState = TreeState::Breaking;
    Assault(BREAK_TREE, delayForBreakTreeBananaFall, delayForEndBreak, TreeState::Breaked);
    // The model breaks partway through the player's animation. If it has already been felled by
    // touch, ForceBreakTree does nothing.
    if (breakingTreeController)
        Tweens::After(this, delayForBreakTree, [this] { breakingTreeController->ForceBreakTree(); });
}

void TreeController::Assault(AnimationId trigger, float fruitDelay, float endDelay, TreeState endState) {
    // Movement is locked without TakePlayer, so no player-enter notice goes out and the camera
    // goes on following height. The base class's LetGo recognizes this lock by the pending tweens.
    currentPlayer->ChangeMovementState(false);
    TurnPlayerTowards(*currentPlayer, treeTransform->Position(), rotatePlayerAnimationInfo, *this);
    currentPlayer->SetTriggerHash(trigger);
    Tweens::After(this, fruitDelay, [this] { DropFruit(); });
    Tweens::After(this, endDelay, [this, endState] {
        // The end state is set even if the player is gone; unlike None, it keeps UpdateController
        // from starting again.
        currentTreeState = endState;
        if (currentPlayer) ReleasePlayer(*currentPlayer, Owner().Forward());
    });
}

void TreeController::PlayShakeEffect() {
    // Without a spawn point the effect appears at the controller's own object.
    const Vector3 position = (shakeParticleSpawnPoint ? *shakeParticleSpawnPoint : Owner()).Position();
    Instantiate(*shakeEffectTemplate, position, shakeEffectTemplate->Owner().Rotation()).PlayEffect(true);
}

void TreeController::DropFruit() {
    for (const FruitRest& rest : fruit) {
        if (!rest.body) continue;
        // The fruit leaves its original parent before physics takes over, so that it no longer
        // moves with that parent.
        rest.body->Owner().SetParent(&Owner());
        rest.body->SetKinematic(false);
    }
}

void TreeController::RestoreFruit() {
    for (const FruitRest& rest : fruit) {
        if (!rest.body) continue;
        // Physics is switched off first so that it cannot move the fruit again. The parent must be
        // back before the location is applied, because the location is local to it.
        rest.body->SetKinematic(true);
        rest.body->Owner().SetParent(rest.parent);
        rest.location.ApplyLocalLocationImmediately(rest.body->Owner());
    }
}

void TreeController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(treeTransform), "treeTransform is missing");
    faults.Require(!isNeedShakeParticle || shakeEffectTemplate, "isNeedShakeParticle needs a shakeEffectTemplate");
    const auto check = [&faults](const TreeClimbingSettings& settings) {
        const Spline* up = settings.climbSplineComputer;
        const Spline* down = settings.climbDownSplineComputer;
        // A tree without a way up is valid and is just not climbed.
        faults.Require(!up || (down && up->PointCount() > 1 && down->PointCount() > 1),
                       "a climb needs a way up and a way down");
    };
    check(defaultTreeClimbingSettings);
    std::ranges::for_each(overridenTreeClimbingSettings, check);
}

}  // namespace game
