#pragma once

#include "core/game.h"

namespace engine {
class Camera;
}

namespace game {

// Gives one camera the width of view of another.
class CopyAnotherCameraSettings : public Component {
public:
    void ForceCopy();

private:
    void OnStart() override;

    Handle<Camera> originalCamera;
    Handle<Camera> objectsCamera;
    bool isNeedCopyFov = false;  // at the start

    AUTHORED(CopyAnotherCameraSettings, Component, originalCamera, objectsCamera, isNeedCopyFov);
};

}  // namespace game
