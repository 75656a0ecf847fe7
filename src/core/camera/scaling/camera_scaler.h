#pragma once

#include "core/camera/scaling/aspect_scaling.h"
#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class Camera;
}

namespace game {

// Fits perspective cameras to the shape of the screen.
class CameraScaler : public Singleton<CameraScaler> {
public:
    struct CameraScale {
        Handle<Camera> camera;
        float fieldOfView = 0.f;  // after the fitting

        RECORD(camera);
    };

    // Of the fitted fields of view; it does not compound.
    void SetScaleMultiplier(float multiplier);
    void SetScaledFov(Camera& camera, float fov) const;

    void Validate(Faults& faults) const override { ValidateAspectScaling(scalingMode, logBase, faults); }

private:
    void OnCreate() override;

    std::vector<CameraScale> mainCameras;
    ScalingMode scalingMode = ScalingMode::LinearScaling;
    float logBase = 2.f;

    AUTHORED(CameraScaler, Component, mainCameras, scalingMode, logBase);
};

}  // namespace game
