#pragma once

#include "core/camera/scaling/aspect_scaling.h"
#include "core/game.h"

namespace engine {
class Camera;
}

namespace game {

// Fits orthographic cameras to the shape of the screen, also when a window is resized.
class OrthographicCameraScaler : public Component {
public:
    struct CameraScale {
        Handle<Camera> camera;
        float orthographicSize = 0.f;  // after the fitting

        RECORD(camera);
    };

    void Validate(Faults& faults) const override { scaling.Validate(faults); }

private:
    void OnCreate() override;
    void Fit();

    std::vector<CameraScale> mainCameras;
    AspectScaling scaling;

    AUTHORED(OrthographicCameraScaler, Component, mainCameras, Inlined(scaling));
};

}  // namespace game
