/*
 * Registers the six concrete markers in one place, since their headers hold all the rest of their
 * code. BaseCreatureType, which they share as a base, is not registered here.
 */
#include "creatures/markers/animate_player_for_damage_creature_type.h"
#include "creatures/markers/animation_colliders_info_type.h"
#include "creatures/markers/collect_in_collision_creature_type.h"
#include "creatures/markers/other_object_collision_creature_type.h"
#include "creatures/markers/simple_collision_creature_type.h"
#include "creatures/markers/spawn_particle_on_trees_creature_type.h"

namespace game {

REGISTER(AnimatePlayerForDamageCreatureType);
REGISTER(AnimationCollidersInfoType);
REGISTER(CollectInCollisionCreatureType);
REGISTER(OtherObjectCollisionCreatureType);
REGISTER(SimpleCollisionCreatureType);
REGISTER(SpawnParticleOnTreesCreatureType);

}  // namespace game
