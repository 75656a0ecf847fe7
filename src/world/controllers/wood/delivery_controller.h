#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Creature;
class ObjectInArm;
class Player;

// A place to which the player brings what it has gathered. On arrival the player is stopped and turned, the camera
// moves in and a scene plays; at its end the level's goal is reached and the player is free again. It works once.
class DeliveryController : public BaseGroundController {
public:
    // A scene whose clip never sends its events ends after this many seconds.
    static constexpr float LONGEST_SCENE = 12.f;

    void Initialize(Player& player) override;
    bool IsTriggered() const { return isTriggered; }

    void Validate(Faults& faults) const override;

protected:
    // Hides what the delivery will bring.
    virtual void ShowEmptySite() {}
    virtual void OnArrived() = 0;

    void MoveCamera(const Location& offset);
    // Runs the action that many seconds from now, unless the player is gone by then.
    void Later(float seconds, Action action);
    // Calls `handler` with the index of each event of the player's clips, from now to the end of the delivery.
    void ListenToPlayer(std::function<void(int)> handler);
    void FinishDelivery();

    // The first carried object of that class, or none.
    template <class T>
    T* Carried() const {
        for (const AnyHandle& object : CarriedObjects()) {
            if (T* match = dynamic_cast<T*>(object.GetObject())) return match;
        }
        return nullptr;
    }

private:
    const std::vector<Handle<ObjectInArm>>& CarriedObjects() const;
    void OnDestroy() override;
    void PlayerCreature_OnCollision(Collider& other);
    void Creature_OnCollision();
    void Arrive();
    static void ClearTheStage();

    Handle<Creature> creature;  // its own, if it has one
    Handle<Collider> triggerCollider;
    AnimationInfo rotatePlayerAnimationInfo;
    AnimationInfo cameraAnimationInfo;
    Handle<SceneObject> aimArrow;
    AnimationInfo hideAimArrowAnimationInfo;

    bool isTriggered = false;
    bool isDelivered = false;
    Location playCameraOffset;

    AUTHORED(DeliveryController, BaseGroundController, creature, triggerCollider, rotatePlayerAnimationInfo,
             cameraAnimationInfo, aimArrow, hideAimArrowAnimationInfo);
};

}  // namespace game
