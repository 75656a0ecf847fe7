#pragma once

#include "engine/render/renderer.h"

namespace engine {

class GroundStyle;

// A level sheet of ground, centred on its object, that takes the shadows of what stands above it.
// Any number of tiles of one style are a single draw call.
class Ground : public Renderer {
public:
    Handle<GroundStyle> style;
    Vector2 size{20.0f};  // along the object's x and z

    Bounds WorldBounds() const override;
    void Submit(DrawListBuilder& builder) override;

    void Validate(Faults& faults) const override;

private:
    AUTHORED(Ground, Renderer, style, size);
};

}  // namespace engine
