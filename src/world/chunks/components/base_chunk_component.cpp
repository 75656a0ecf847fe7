/*
 * Registers, in one place, the chunk components whose classes are complete in their headers. Those
 * with behaviour in a source file of their own are registered there instead, so a component that
 * gains such a file should take its line along.
 */
#include "world/chunks/components/base_chunk_component.h"

#include "world/chunks/components/aim_object_component.h"
#include "world/chunks/components/chunk_collision_component.h"
#include "world/chunks/components/difference_creature_scale_chunk_component.h"
#include "world/chunks/components/enable_camera_depth_chunk_component.h"
#include "world/chunks/components/finish_camera_movement_component.h"
#include "world/chunks/components/mission_component.h"
#include "world/chunks/components/new_health_bar_chunk_component.h"
#include "world/chunks/components/new_hunters_chunk_component.h"
#include "world/chunks/components/on_reply_component.h"
#include "world/chunks/components/play_finish_animation_component.h"

namespace game {

// The components that are settings and nothing else, and so have no source file.
REGISTER(AimObjectComponent);
REGISTER(ChunkCollisionComponent);
REGISTER(DifferenceCreatureScaleChunkComponent);
REGISTER(EnableCameraDepthChunkComponent);
REGISTER(FinishCameraMovementComponent);
REGISTER(MissionComponent);
// Like NewHuntersChunkComponent, it inherits its checks from PlayerHealthChunkComponent, which
// serves as a base and has no registration itself.
REGISTER(NewHealthBarChunkComponent);
REGISTER(NewHuntersChunkComponent);
REGISTER(OnReplyComponent);
REGISTER(PlayFinishAnimationComponent);

}  // namespace game
