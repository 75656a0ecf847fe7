#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/text/label.h"

namespace engine {

// A label that stands in the world without a canvas or a rect: centred on its object in the object's x-y plane, and
// read looking along +z.
class WorldLabel final : public Label, public Overlay {
public:
    // Of the font size and the box, to one unit of the object's space.
    static constexpr float POINTS_PER_UNIT = 100;

    int sortingOrder = 0;
    bool isAlwaysOnTop = false;

    OverlayPlacement Placement() const override;
    void Draw(OverlayBatch& batch) override;

private:
    void OnCreate() override {}
    void OnEnable() override { ShowOverlay(); }
    void OnDisable() override { HideOverlay(); }
    Rect DrawnArea() const override { return Rect::FromCorners(-size / 2.0f, size / 2.0f); }

    Vector2 size{400, 100};

    AUTHORED(WorldLabel, Label, size, sortingOrder, isAlwaysOnTop);
};

}  // namespace engine
