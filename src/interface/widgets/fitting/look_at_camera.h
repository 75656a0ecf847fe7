#pragma once

#include "core/game.h"

namespace game {

// Keeps a label or an icon in the world turned the way the camera looks.
class LookAtCamera : public Component {
public:
    static constexpr int CALL_ORDER = 100;  // after the camera has moved

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vector3 additionalEulerAngles;

    Handle<SceneObject> cameraTransform;

    AUTHORED(LookAtCamera, Component, additionalEulerAngles);
};

}  // namespace game
