#pragma once

#include <string>

#include "bake/fields.h"
#include "engine/render/model_data.h"

namespace bake {

// A blend shape from a list of warps, each of which scales and moves the space within a soft ball. Since space is
// warped and not a surface, eyes and other extras stay where they belong.
engine::BlendShape MakeBlendShape(const std::string& name, const Field& warps, const engine::ModelData& model);

}  // namespace bake
