#include "core/camera/object_over_ui_camera_controller.h"

#include "core/camera/copy_another_camera_settings.h"
#include "core/level/level_manager.h"
#include "core/modes/missions/mission_manager.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/ui_image.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(ObjectOverUICameraController);

void ObjectOverUICameraController::EnableBetween(auto& beginning, auto& end, Object& id) {
    beginning.Add(this, [this, &id] { EnabledCamera(true, id); });
    end.Add(this, [this, &id] { EnabledCamera(false, id); });
}

void ObjectOverUICameraController::OnCreate() {
    const auto copySettings = [this] {
        if (copyAnotherCameraSettings) copyAnotherCameraSettings->ForceCopy();
    };
    ChestRoomController::OnChestRoomEnter.Add(this, copySettings);
    ChestRoomController::OnChestRoomExit.Add(this, copySettings);
    LevelManager::OnLevelInitialized.Add(this, copySettings);

    EnableBetween(LevelManager::OnLevelEnded, LevelManager::OnLevelCreated, winFlyingObjectId);
    EnableBetween(EnemySpawner::OnSpecialCreatureEaten, MissionManager::OnFlightComplete,
                  eatSpecialCreatureFlyingObjectId);
    EnableBetween(SuperCreaturesRoomController::OnShow, SuperCreaturesRoomController::OnHide, museumObjectId);
    EnableBetween(ChestRoomController::OnChestRoomEnter, ChestRoomController::OnChestRoomExit, chestRoomId);
    Screen::OnChanged.Add(this, &ObjectOverUICameraController::FitTexture);
}

void ObjectOverUICameraController::OnStart() {
    FitTexture();
    Refresh();
}

// The interface's canvas covers the screen, so this gives it one texel to a pixel.
void ObjectOverUICameraController::FitTexture() {
    rendererTexture->Resize(Screen::Width(), Screen::Height());
}

void ObjectOverUICameraController::EnabledCamera(bool isEnabled, Handle<Object> id) {
    if (isEnabled) {
        objectWhoEnableTexture.insert(id);
    } else {
        objectWhoEnableTexture.erase(id);
    }
    Refresh();
}

void ObjectOverUICameraController::Refresh() {
    const bool isNeeded = !objectWhoEnableTexture.empty();
    if (objectsCamera) objectsCamera->SetEnabled(isNeeded);
    for (const Handle<UiImage>& image : renderTextureImages) image->SetEnabled(isNeeded);
}

}  // namespace game
