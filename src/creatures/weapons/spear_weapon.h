#pragma once

#include <array>
#include <deque>

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "core/math/min_max_vector3.h"
#include "creatures/weapons/distance_weapon.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Ammo;
class RangeWeaponTarget;
class SpearWeaponEvents;

// Throws pooled spears on a curve that follows the target. The thrower's clip drives it: shoot, reload, ready.
class SpearWeapon : public DistanceWeapon {
public:
    static constexpr float MIN_FLY_TIME = 0.3f;
    // Seconds after the end of its curve until a spear that hit nothing is taken back.
    static constexpr float MISSED_SPEAR_LIFE = 3.f;

    void Atack(RangeWeaponTarget* atackTarget, float accurancy) override;

    void Validate(Faults& faults) const override;

private:
    struct SpearAmmoInfo {
        std::array<Vector3, 3> points;  // start, bent middle, end
        Handle<Ammo> ammo;
        Handle<RangeWeaponTarget> target;
        Vector3 endPointLocalPosition;
        float timeToFly = 0.f;
        float currentTime = 0.f;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void AddSpearToPool();
    void GiveNewSpear();
    void ShootToTarget();
    bool IsObstructed(Vector3 start, Vector3 middle) const;
    void Launch(const std::array<Vector3, 3>& points);

    // False once the flight is over.
    bool Fly(SpearAmmoInfo& flight);
    Vector3 AdvanceOnCurve(SpearAmmoInfo& flight) const;
    void Point(const SpearAmmoInfo& flight, Vector3 step) const;
    void Strike(const SpearAmmoInfo& flight, Collider& struck);
    void Retire(Ammo& ammo);

    Handle<SpearWeaponEvents> spearWeaponEvents;
    Handle<SceneObject> spearStartPoint;
    Handle<Ammo> spearAmmoTemplate;
    int ammoPoolCount = 0;
    float idleRotateSpeed = 0.f;  // how fast a spear tips down after its curve
    float delayAfterShootValue = 0.f;
    float flySpeed = 0.f;
    float delayBeforeSpearStartRotate = 0.f;
    float rotateSpeed = 0.f;
    MinMaxVector3 spearCurveMovement;  // added to the middle of the way
    Curve accelerationFlySpeedCurve = Curve::Linear();
    MinMaxValue spearContactDepth;
    LayerMask collisionLayers;
    LayerMask enemyLayers;

    Handle<RangeWeaponTarget> target;
    float currentAccurancy = 0.f;
    std::vector<Handle<Ammo>> allAmmo;
    std::deque<Handle<Ammo>> ammoPool;
    Handle<Ammo> currentAmmo;
    std::vector<SpearAmmoInfo> shootedAmmo;

    AUTHORED(SpearWeapon, DistanceWeapon, spearWeaponEvents, spearStartPoint, spearAmmoTemplate, ammoPoolCount,
             idleRotateSpeed, delayAfterShootValue, flySpeed, delayBeforeSpearStartRotate, rotateSpeed,
             spearCurveMovement, accelerationFlySpeedCurve, spearContactDepth, collisionLayers, enemyLayers);
};

}  // namespace game
