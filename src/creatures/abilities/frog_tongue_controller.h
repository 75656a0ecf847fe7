#pragma once

#include "core/game.h"
#include "engine/animation/animation_id.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class EnemyCreature;

// Shoots the frog's tongue at each enemy that enters its zones, drags the catch back and eats it.
// The zones open with the first touch of the joystick, at the start and again after every death.
class FrogTongueController : public Component {
public:
    static constexpr AnimationId EAT_ANIMATOR_KEY_NAME{"Eat"};

    // Remembers the rest poses of the tongue and the turning part.
    void SetupPlayerTongueInfo();

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void GameWindow_OnJoystick(Vector2 input);
    void Target_OnVisibleChanged();
    void AbandonShot();
    void ShootAtNext();
    void Shoot(EnemyCreature& enemy);
    void DragBack();
    void Swallow();
    void PauseBeforeNextShot();
    void ReleaseTarget();
    void ReturnToRest();
    void Clear();

    Handle<Animator> animator;
    Handle<SceneObject> rotatePart;  // turns towards the target; detached during a shot
    Handle<SceneObject> tongue;
    Handle<SceneObject> endPoint;  // the catch keeps its offset from this
    AnimationInfo fallOutTongue;
    AnimationInfo returnTongue;
    float delayAfterAttack = 0.f;
    std::vector<Handle<Collider>> triggers;  // on its own object, or under its body
    Vector3 shootOffset;

    Handle<SceneObject> startPoint;
    Handle<SceneObject> rotatePartPoint;
    Handle<SceneObject> rotatePartParent;
    Handle<EnemyCreature> target;
    std::vector<Handle<EnemyCreature>> enemiesToAttack;
    bool canInteract = true;
    Object tongueAttackAnimationId;
    Object delayAttackAnimationId;
    Vector3 tongueScale = ONE;

    AUTHORED(FrogTongueController, Component, animator, rotatePart, tongue, endPoint, fallOutTongue, returnTongue,
             delayAfterAttack, triggers, shootOffset);
};

}  // namespace game
