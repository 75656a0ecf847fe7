/*
 * Switches the level's scenery, enemies, camera and listed objects as one.
 */
#include "meta/museum/room_view.h"

#include "core/camera/camera_controller.h"
#include "world/spawning/enemy_spawner.h"
#include "world/terrain/terrain_generator.h"

namespace game {

void SetLevelViewEnabled(bool isEnabled, std::vector<Handle<SceneObject>>& furtherObjects) {
    // Terrain and spawner may be absent, but a CameraController must exist.
    if (TerrainGenerator::IsInstanceExist()) TerrainGenerator::Instance().Owner().SetActive(isEnabled);
    if (EnemySpawner::IsInstanceExist()) EnemySpawner::Instance().TempChangeEnabledState(isEnabled);
    CameraController::Instance().EnabledCameraEffect(isEnabled);
    CameraController::Instance().SetEnabled(isEnabled);

    // Empty handles are dropped from the caller's own list, so the loop can dereference the rest.
    std::erase(furtherObjects, nullptr);
    for (SceneObject* object : furtherObjects) object->SetActive(isEnabled);
}

}  // namespace game
