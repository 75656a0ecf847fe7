#pragma once

#include <span>

#include "engine/math/math.h"

namespace engine {

class Camera;
class OverlayBatch;

enum class OverlaySpace {
    Screen,  // over all cameras; world x and y are screen pixels from the lower left
    Camera,  // in the world, drawn by one camera after its opaque objects and hidden by nearer ones
    World,   // in the world, drawn by every camera that sees its layer
};

struct OverlayPlacement {
    OverlaySpace space = OverlaySpace::Screen;
    const Camera* camera = nullptr;  // for OverlaySpace::Camera
    int layer = 0;
    int sortingOrder = 0;        // higher is drawn later
    Vector3 position{0.0f};      // orders overlays in the world that have the same sorting order
    bool isAlwaysOnTop = false;  // in the world, not hidden by nearer objects
};

// A source of flat, ordered, see-through geometry: a canvas. It is drawn each frame between Show and Hide.
class Overlay {
public:
    static std::span<Overlay* const> Shown();

    virtual OverlayPlacement Placement() const = 0;
    // Adds the geometry from back to front. It may not create, destroy, show or hide anything.
    virtual void Draw(OverlayBatch& batch) = 0;

protected:
    ~Overlay() = default;

    // Call from OnEnable and OnDisable. Screen overlays of equal sorting order are drawn in the order shown.
    void ShowOverlay();
    void HideOverlay();
};

// A component that is no interface element but is drawn among them: a particle system. A canvas calls every
// guest on its active objects, in hierarchy order. Cameras leave out a guest that lies under an Overlay component.
class OverlayGuest {
public:
    // `alpha` is that of the canvas groups above it.
    virtual void DrawInOverlay(OverlayBatch& batch, float alpha) = 0;

protected:
    ~OverlayGuest() = default;
};

}  // namespace engine
