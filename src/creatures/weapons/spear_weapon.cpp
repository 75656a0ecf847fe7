/*
 * Runs the throwing cycle and moves the spears in flight. Atack stores the target and turns
 * ReadyToShoot into PrepareShooting; the clip's shoot event then launches the spear in hand, and a
 * delay leads on to Reload. OnUpdate carries launched spears along their curves until a ray hits
 * something or their time is up. A finished spear shrinks and returns to ammoPool, while allAmmo
 * keeps hold of it throughout, so that OnDestroy also reaches spears outside the pool.
 */
#include "creatures/weapons/spear_weapon.h"

#include <array>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "core/extensions/lists.h"
#include "core/math/bezier_curve_helper.h"
#include "core/math/weight_handler.h"
#include "creatures/weapons/ammo.h"
#include "creatures/weapons/range_weapon_target.h"
#include "creatures/weapons/spear_weapon_events.h"
#include "creatures/weapons/weapon.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(SpearWeapon);

void SpearWeapon::OnStart() {
    for (int i = 0; i < ammoPoolCount; ++i) AddSpearToPool();
    GiveNewSpear();
    spearWeaponEvents->OnShoot.Add(this, &SpearWeapon::ShootToTarget);
    spearWeaponEvents->OnReload.Add(this, &SpearWeapon::GiveNewSpear);
    spearWeaponEvents->OnReadyToShoot.Add(this, [this] {
        if (CurrentWeaponState() != WeaponState::None) SetCurrentWeaponState(WeaponState::ReadyToShoot);
    });
}

void SpearWeapon::OnDestroy() {
    Extensions::DestroyAllFromScene(allAmmo);
}

void SpearWeapon::AddSpearToPool() {
    Ammo& spear = Instantiate(*spearAmmoTemplate, &Owner());
    spear.ResetAmmo();
    spear.Owner().SetName(std::to_string(allAmmo.size()));
    spear.Owner().SetActive(false);
    allAmmo.emplace_back(spear);
    ammoPool.emplace_back(spear);
}

void SpearWeapon::GiveNewSpear() {
    if (currentAmmo) return;
    // ammoPoolCount is only the starting size: the pool grows when its spears are all out.
    if (ammoPool.empty()) AddSpearToPool();
    currentAmmo = ammoPool.front();
    ammoPool.pop_front();
    currentAmmo->Owner().SetParent(spearStartPoint);
    // Comes after SetParent, because the start location is applied relative to the parent.
    currentAmmo->ResetAmmo();
    currentAmmo->Owner().SetActive(true);
}

void SpearWeapon::Atack(RangeWeaponTarget* atackTarget, float accurancy) {
    target = atackTarget;
    currentAccurancy = accurancy;
    if (!atackTarget) {
        SetCurrentWeaponState(WeaponState::ReadyToShoot);
    } else if (CurrentWeaponState() == WeaponState::ReadyToShoot) {
        SetCurrentWeaponState(WeaponState::PrepareShooting);
    }
}

void SpearWeapon::ShootToTarget() {
    if (CurrentWeaponState() == WeaponState::None || !target || !target->IsAlive()) return;
    const RangeWeaponTarget::ShotZoneInfo zone = WeightHandler::GetRandom(target->RandomCircleZones());
    const Vector3 start = spearStartPoint->Position();
    const Vector3 end = zone.GetRandomPoint(target->Owner().Position(), currentAccurancy);
    const Vector3 middle = (start + end) / 2.f;
    // The way is checked only in ReadyToShoot; a throw already prepared goes ahead.
    if (CurrentWeaponState() == WeaponState::ReadyToShoot && IsObstructed(start, middle)) return;

    SetCurrentWeaponState(WeaponState::Shooting);
    const MinMaxVector3& bend = zone.isRewriteAmmoCurveMovement ? zone.spearCurveMovement : spearCurveMovement;
    Launch({start, middle + bend.RandomValue(), end});
    AudioManager::Play(ConstantSoundType::HunterThrowSpear);

    // Drops the delay of an earlier throw, which could otherwise end this Shooting state too soon.
    Tweens::Kill(this);
    Tweens::After(this, delayAfterShootValue, [this] {
        if (CurrentWeaponState() == WeaponState::Shooting) SetCurrentWeaponState(WeaponState::Reload);
    });
}

bool SpearWeapon::IsObstructed(Vector3 start, Vector3 middle) const {
    constexpr float BACKSWING = 5.f;
    const Vector3 direction = Normalized(middle - start);
    // The ray starts 5 units behind the start and ends at the middle: for a target 10 units away
    // it is 10 long. Scenery in the second half does not stop a throw.
    const Ray ray{start - direction * BACKSWING, direction};
    const LayerMask scenery{collisionLayers.bits & ~enemyLayers.bits};
    return Physics::Raycast(ray, Distance(ray.origin, middle), scenery, Triggers::Ignore).has_value();
}

void SpearWeapon::Launch(const std::array<Vector3, 3>& points) {
    // The shoot event can come before the reload event; this makes sure there is a spear in hand.
    GiveNewSpear();
    SceneObject& spear = currentAmmo->Owner();
    spear.SetParent(nullptr);

    // At flySpeed 20 a distance of 12 takes 0.6 seconds, while 2 would take 0.1 and is raised to
    // 0.3.
    const float distance = Distance(spear.Position(), target->Owner().Position());
    shootedAmmo.push_back({.points = points,
                           .ammo = std::exchange(currentAmmo, nullptr),
                           .target = target,
                           .endPointLocalPosition = target->Owner().InverseTransformPoint(points.back()),
                           .timeToFly = std::max(distance / flySpeed, MIN_FLY_TIME)});
    spear.SetPosition(AdvanceOnCurve(shootedAmmo.back()));
}

void SpearWeapon::OnUpdate() {
    for (SpearAmmoInfo& flight : shootedAmmo) {
        // Finished flights are only marked here and erased after the loop, since erasing inside
        // would upset the iteration.
        if (flight.ammo && !Fly(flight)) flight.ammo.Reset();
    }
    std::erase_if(shootedAmmo, [](const SpearAmmoInfo& flight) { return !flight.ammo; });
}

bool SpearWeapon::Fly(SpearAmmoInfo& flight) {
    SceneObject& spear = flight.ammo->Owner();
    const Vector3 position = spear.Position();
    // Read before AdvanceOnCurve adds this frame's time, so the frame that passes timeToFly still
    // follows the curve. With timeToFly 0.6, the step from 0.59 to 0.61 is on the curve and the
    // next goes straight ahead.
    const bool isOnCurve = flight.currentTime < flight.timeToFly;
    const Vector3 onCurve = AdvanceOnCurve(flight);
    const Vector3 step = isOnCurve ? onCurve - position : spear.Forward() * (flySpeed * Time::Delta());
    Point(flight, step);

    // The ray starts a unit back, so that a target that has just moved over the tip is not missed.
    const Vector3 direction = Normalized(step);
    if (const auto hit = Physics::Raycast({position - direction, direction}, Length(step + direction), collisionLayers,
                                          Triggers::Ignore)) {
        spear.SetPosition(hit->point + spear.Forward() * spearContactDepth.RandomValue());
        Strike(flight, *hit->collider);
        return false;
    }

    spear.SetPosition(position + step);
    if (flight.target && !flight.target->GetCreature().IsVisible()) flight.target.Reset();
    // The end is kept in the target's space, so the curve follows a target that moves or turns.
    // Once the target is dropped, the last end stays.
    if (flight.target) flight.points.back() = flight.target->Owner().TransformPoint(flight.endPointLocalPosition);
    if (flight.currentTime < flight.timeToFly + MISSED_SPEAR_LIFE) return true;
    Retire(*flight.ammo);
    return false;
}

Vector3 SpearWeapon::AdvanceOnCurve(SpearAmmoInfo& flight) const {
    flight.currentTime += Time::Delta();
    const float progress = accelerationFlySpeedCurve.Evaluate(Clamp01(flight.currentTime / flight.timeToFly));
    return BezierCurveHelper::GetBezierPositionForTime(progress, flight.points);
}

void SpearWeapon::Point(const SpearAmmoInfo& flight, Vector3 step) const {
    if (flight.currentTime < delayBeforeSpearStartRotate) return;
    // After the curve the nose sinks; as the straight step follows Forward, the path sinks with
    // it.
    const Vector3 aim = flight.currentTime >= flight.timeToFly ? step - UP * idleRotateSpeed : step;
    SceneObject& spear = flight.ammo->Owner();
    spear.SetRotation(Slerp(spear.Rotation(), LookRotation(aim), rotateSpeed * Time::Delta()));
}

void SpearWeapon::Strike(const SpearAmmoInfo& flight, Collider& struck) {
    flight.ammo->OnHit(struck);
    // Before the damage: a target that dies of it ends the shrinking at once.
    Retire(*flight.ammo);
    const bool isEnemy = enemyLayers.Contains(struck.Owner().Layer());
    // A spear whose target was dropped on the way still strikes and shrinks, but does no damage
    // here.
    if (isEnemy && flight.target) flight.ammo->OnHit(*flight.target);
}

void SpearWeapon::Retire(Ammo& ammo) {
    // Queued only once the shrinking is over, so that GiveNewSpear cannot hand out a spear that is
    // still stuck somewhere.
    const auto requeue = WhileAlive([this, &ammo] {
        ammo.Owner().SetActive(false);
        ammoPool.emplace_back(ammo);
    });
    ammo.Hide(requeue, Owner());
}

void SpearWeapon::Validate(Faults& faults) const {
    faults.Require(spearWeaponEvents && spearStartPoint && spearAmmoTemplate,
                   "spearWeaponEvents, spearStartPoint and spearAmmoTemplate are needed");
    faults.Require(flySpeed > 0.f, "flySpeed must be above 0");
}

}  // namespace game
