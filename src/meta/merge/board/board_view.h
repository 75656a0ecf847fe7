#pragma once

#include "core/camera/camera_controller.h"
#include "core/game.h"
#include "engine/render/camera.h"

// Between the board's world and the screen, as the scene's camera sees it.
namespace game::BoardView {

inline Vector3 ToScreen(Vector3 worldPoint) {
    return {Vector2(CameraController::Instance().GetCamera().WorldToScreenPoint(worldPoint)), 0.f};
}

inline Vector3 ToWorld(Vector2 screenPoint, float depth = 0.f) {
    return CameraController::Instance().GetCamera().ScreenToWorldPoint({screenPoint, depth});
}

}  // namespace game::BoardView
