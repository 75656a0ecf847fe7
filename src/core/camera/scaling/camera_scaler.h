#pragma once

#include "core/camera/scaling/aspect_scaling.h"
#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class Camera;
}

namespace game {

// Fits perspective cameras to the shape of the screen, also when a window is resized.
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
    // How much wider the fields of view are made for the screen than they are authored.
    float Scale() const { return scaling.Scale(); }

    void Validate(Faults& faults) const override { scaling.Validate(faults); }

private:
    void OnCreate() override;
    void Fit();

    std::vector<CameraScale> mainCameras;
    AspectScaling scaling;

    AUTHORED(CameraScaler, Component, mainCameras, Inlined(scaling));
};

}  // namespace game
