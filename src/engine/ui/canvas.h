#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/drawing/canvas_contents.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Camera;

// The root of interface elements, which it draws in hierarchy order.
//
// A Screen or Camera canvas sets its own pose and size: it covers the screen, scaled so that it is at least as large as
// the reference resolution both ways. A World canvas is a rect like any other, placed and scaled by its object.
// A canvas inside another takes only `sortingOrder` from its own fields, and escapes the clipping around it.
class Canvas final : public UiElement, public Overlay {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER - 2;

    int sortingOrder = 0;       // higher is drawn later and touched first
    bool isAlwaysOnTop = true;  // in the world: not hidden by nearer objects

    OverlaySpace Space() const { return Root().space; }
    // The camera through which the canvas is seen; null for a screen canvas.
    Camera* GetCamera() const;
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    // Screen pixels to a canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    const Canvas& Root() const;

    // What is drawn now, from back to front. Valid until the next call.
    std::span<const CanvasContents::Item> Items();
    // The enabled canvases, the one in front first.
    static std::vector<Canvas*> FrontToBack();
    // For the frame loop: follows the screen and the cameras, and rebuilds the layouts that changed.
    static void UpdateAll();

    OverlayPlacement Placement() const override;
    void Draw(OverlayBatch& batch) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void FindOuterCanvas();
    void FitScreen();

    OverlaySpace space = OverlaySpace::Screen;
    Vector2 referenceResolution{1080, 1920};
    Handle<Camera> camera;    // without one, the camera that shows the object's layer
    float planeDistance = 5;  // of a Camera canvas from its camera

    Handle<Canvas> outer;
    CanvasContents contents;

    AUTHORED(Canvas, UiElement, space, sortingOrder, referenceResolution, camera, planeDistance, isAlwaysOnTop);
};

}  // namespace engine
