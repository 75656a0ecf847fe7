/*
 * Starts the engine on a small square screen with a stage template, and keeps handles to its
 * camera, label and model. Show swaps the mesh, and Shoot places the camera, sets the caption and
 * captures one frame. The engine quits with the studio, so the next subject can start its own.
 */
#include "workbench/gallery/studio.h"

#include <fmt/format.h>

#include "engine/loop/application.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/rendering.h"
#include "engine/resources/resources.h"
#include "engine/ui/text/label.h"

namespace workbench {

using namespace engine;

namespace {

constexpr int STUDIO_SIDE = 360;

}  // namespace

Studio::Studio() {
    Application::Start({.screenSize = {STUDIO_SIDE, STUDIO_SIDE}});
    const SceneObject& stage = Instantiate(*Handle(Resources::LoadTemplate("samples/studio")));
    camera = stage.GetComponentInChildren<Camera>();
    label = stage.GetComponentInChildren<Label>();
    subject = stage.GetComponentInChildren<ModelRenderer>();
}

Studio::~Studio() {
    Application::Quit();
}

ModelRenderer& Studio::Show(std::string_view model) {
    subject->SetMesh(Resources::Load<Mesh>(model));
    // A model without triangles is treated as missing, which stops an unknown name from yielding a
    // blank picture.
    if (subject->Data().indices.empty()) throw std::runtime_error(fmt::format("no model \"{}\" is baked", model));
    return *subject;
}

Image Studio::Shoot(const ViewAngle& angle, float fill, std::string_view caption) {
    const Viewpoint viewpoint = FrameModel(subject->Data(), angle, fill);
    camera->Owner().SetPositionAndRotation(viewpoint.position, viewpoint.rotation);
    camera->fieldOfView = angle.fieldOfView;
    label->SetText(caption);
    // A frame of zero seconds draws the new camera, caption and pose without moving time on.
    Application::RunFrame(0.f);
    return Rendering::CaptureScreen();
}

}  // namespace workbench
