/*
 * Picks landing points for shots, turns its creature's visibility changes into the shared
 * OnVisible and OnInvisible events, and checks how the target is set up.
 */
#include "creatures/weapons/range_weapon_target.h"

#include "creatures/creature/creature.h"
#include "creatures/markers/animate_player_for_damage_creature_type.h"
#include "creatures/markers/collect_in_collision_creature_type.h"
#include "creatures/markers/other_object_collision_creature_type.h"
#include "creatures/markers/simple_collision_creature_type.h"

namespace game {

REGISTER(RangeWeaponTarget);

Vector3 RangeWeaponTarget::ShotZoneInfo::GetRandomPoint(Vector3 targetPoint, float accurancy) const {
    if (randomType != RangeWeaponTargetTypes::Circle) return targetPoint;
    // The scatter is flat, since its y goes to z. With radius 2 and accurancy 0.5 a point lies
    // within 1 unit of targetPoint plus offset; with 0 it is exactly there.
    const Vector2 scatter = Random::InsideUnitCircle() * (radius * accurancy);
    return targetPoint + offset + Vector3(scatter.x, 0.f, scatter.y);
}

void RangeWeaponTarget::OnCreate() {
    // The events are static, so listeners hear from different targets and tell them apart by the
    // argument.
    creature->OnVisibleChanged.Add(this, [this] { (creature->IsVisible() ? OnVisible : OnInvisible).Raise(*this); });
}

Creature& RangeWeaponTarget::GetCreature() const {
    return *creature;
}

bool RangeWeaponTarget::IsAlive() const {
    return creature->IsVisible() && creature->Health() > 0;
}

void RangeWeaponTarget::Validate(Faults& faults) const {
    faults.Require(!randomCircleZones.empty(), "randomCircleZones is empty");
    if (!creature) return faults.Add("creature is missing");
    // One of these markers fails the check even beside the wanted one.
    const bool hasOtherRule = Owner().GetComponent<AnimatePlayerForDamageCreatureType>() ||
                              Owner().GetComponent<CollectInCollisionCreatureType>() ||
                              Owner().GetComponent<SimpleCollisionCreatureType>();
    faults.Require(Owner().GetComponent<OtherObjectCollisionCreatureType>() && !hasOtherRule,
                   "spears hurt only a creature whose contact marker is OtherObjectCollisionCreatureType");
}

}  // namespace game
