#pragma once

#include "engine/render/model_data.h"

namespace engine {

class Mesh;
class RenderTexture;

// From where a model is seen, in degrees. With no yaw the viewer stands behind it.
struct ViewAngle {
    float pitch = 14.f;
    float yaw = 220.f;  // three quarters from the front
    float fieldOfView = 26.f;
};

struct Viewpoint {
    Vector3 position;
    Quaternion rotation;
};

// The place from which the model at rest is centred in a square picture and spans `fill` of it.
Viewpoint FrameModel(const ModelData& model, const ViewAngle& angle, float fill);

// Makes the texture a picture of the model on a see-through ground. Like any view, it is rasterised only when shown.
void DrawPortrait(const Mesh& mesh, RenderTexture& texture);

}  // namespace engine
