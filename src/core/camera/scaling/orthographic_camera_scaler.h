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

    void Validate(Faults& faults) const override { ValidateAspectScaling(scalingMode, logBase, faults); }

private:
    void OnCreate() override;
    void Fit();

    std::vector<CameraScale> mainCameras;
    ScalingMode scalingMode = ScalingMode::LinearScaling;
    float logBase = 2.f;

    float appliedScale = 1.f;

    AUTHORED(OrthographicCameraScaler, Component, mainCameras, scalingMode, logBase);
};

}  // namespace game
