#pragma once

namespace engine {

enum class ShadowMode {
    Auto,  // Blob for models with a skeleton, Cast for other opaque ones
    None,
    Blob,     // a soft disc on the ground below, or at the model's feet where there is no Ground
    Cast,     // the model's own outline, laid on the Ground below by the light
    Contact,  // a soft disc at the model's feet, for what stands on other models
};

}  // namespace engine
