#pragma once

#include "engine/math/math.h"
#include "engine/render/frustum.h"

namespace engine {

// Where a picture is seen from.
struct View {
    Matrix4 worldToClip{1.0f};
    Frustum frustum;
    Vector3 eye{0.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    float zoom = 1.0f;  // one over half the view's height, at clip w = 1
    bool isOrthographic = false;
};

}  // namespace engine
