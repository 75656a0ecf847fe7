/*
 * Keeps an overlay camera and its interface images on while at least one token is in
 * objectWhoEnableTexture. Pairs of game events add and remove four fixed tokens, other code can
 * call EnabledCamera() with its own, and Refresh() turns the state of the set into on or off.
 * Apart from that, the lens is copied again on chest room, level and screen changes, and the
 * texture follows the screen's size.
 */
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
    // The handlers keep a reference to the token, so it must live as long as they do; the tokens
    // passed here are fields of this component.
    beginning.Add(this, [this, &id] { EnabledCamera(true, id); });
    end.Add(this, [this, &id] { EnabledCamera(false, id); });
}

void ObjectOverUICameraController::OnCreate() {
    ChestRoomController::OnChestRoomEnter.Add(this, &Self::CopyLens);
    ChestRoomController::OnChestRoomExit.Add(this, &Self::CopyLens);
    LevelManager::OnLevelInitialized.Add(this, &Self::CopyLens);

    EnableBetween(LevelManager::OnLevelEnded, LevelManager::OnLevelCreated, winFlyingObjectId);
    EnableBetween(EnemySpawner::OnSpecialCreatureEaten, MissionManager::OnFlightComplete,
                  eatSpecialCreatureFlyingObjectId);
    EnableBetween(SuperCreaturesRoomController::OnShow, SuperCreaturesRoomController::OnHide, museumObjectId);
    EnableBetween(ChestRoomController::OnChestRoomEnter, ChestRoomController::OnChestRoomExit, chestRoomId);
}

void ObjectOverUICameraController::OnStart() {
    // Subscribed after the scalers, so that the lens is copied once it has been fitted.
    Screen::OnChanged.Add(this, &Self::CopyLens);
    Screen::OnChanged.Add(this, &Self::FitTexture);
    FitTexture();
    // Applies the state without waiting for an event: while no token is held, this switches off a
    // camera and images that were authored as on.
    Refresh();
}

void ObjectOverUICameraController::CopyLens() {
    if (copyAnotherCameraSettings) copyAnotherCameraSettings->ForceCopy();
}

// The interface's canvas covers the screen, so this gives it one texel to a pixel.
void ObjectOverUICameraController::FitTexture() {
    rendererTexture->Resize(Screen::Width(), Screen::Height());
}

void ObjectOverUICameraController::EnabledCamera(bool isEnabled, Handle<Object> id) {
    if (isEnabled) {
        // A set holds each token once, so enabling twice with one id is undone by a single
        // disable, while different ids keep the camera on independently.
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
