/*
 * Films a model into a texture that a popup can show as an image. Present places a copy before the
 * camera and hands the texture to the image; the texture is made on first use and then reused,
 * while the camera is switched on for each showing and off by the caller.
 */
#include "meta/merge/popups/upper_layer_controller.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(UpperLayerController);

// Defined here because the unique_ptr needs the full RenderTexture type to delete it, and the
// header only declares that type.
UpperLayerController::UpperLayerController() = default;
UpperLayerController::~UpperLayerController() = default;

RenderTexture& UpperLayerController::CreateTexture() {
    if (!renderTexture) {
        const Vector2 size = canvasScaler->ReferenceResolution();
        renderTexture = std::make_unique<RenderTexture>();
        renderTexture->Resize(RoundToInt(size.x), RoundToInt(size.y));
        unitCamera->targetTexture = *renderTexture;
    }
    unitCamera->SetEnabled(true);
    return *renderTexture;
}

void UpperLayerController::DisableUnitCamera() const {
    unitCamera->SetEnabled(false);
}

SceneObject& UpperLayerController::Present(const SceneObject& model, const SceneObject& placement, UiImage& image) {
    SceneObject& copy = Instantiate(model, placement.Position(), placement.Rotation());
    copy.SetLocalScale(placement.LocalScale());
    // A layer belongs to a single object, so every part of the copy has to be moved, not just its
    // root.
    copy.ForEachInTree([layer = placement.Layer()](SceneObject& part) { part.SetLayer(layer); });
    image.SetTexture(&CreateTexture());
    // Follows SetTexture, because the native size comes from the texture.
    image.SetNativeSize();
    return copy;
}

}  // namespace game
