#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class Camera;
class Canvas;
class RenderTexture;
class UiImage;
}  // namespace engine

namespace game {

// Draws a model into a picture of the canvas's reference size, for a popup to show among its elements.
class UpperLayerController : public Singleton<UpperLayerController> {
public:
    UpperLayerController();
    ~UpperLayerController() override;

    // Starts the camera. The texture lives as long as the controller.
    RenderTexture& CreateTexture();
    void DisableUnitCamera() const;

    // Puts a copy of the model at the placement, and shows the picture on the image. The caller destroys the copy.
    SceneObject& Present(const SceneObject& model, const SceneObject& placement, UiImage& image);

private:
    Handle<Canvas> canvasScaler;
    Handle<Camera> unitCamera;

    std::unique_ptr<RenderTexture> renderTexture;

    AUTHORED(UpperLayerController, Component, canvasScaler, unitCamera);
};

}  // namespace game
