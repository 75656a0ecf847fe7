#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "engine/render/portrait.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
class Label;
class ModelRenderer;
}  // namespace engine

namespace workbench {

// Runs the engine with one model before a plain backdrop, for as long as it lives.
class Studio {
public:
    Studio();
    ~Studio();

    // Throws std::runtime_error for a model that is not baked.
    engine::ModelRenderer& Show(std::string_view model);
    // A square picture in which the model at rest spans `fill`.
    engine::Image Shoot(const engine::ViewAngle& angle, float fill, std::string_view caption);

private:
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Label> label;
    engine::Handle<engine::ModelRenderer> subject;
};

}  // namespace workbench
