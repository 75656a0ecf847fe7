#pragma once

#include "core/game.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class Camera;
}

namespace game {

// Publishes drags over its area. Points are fractions of the screen, from the lower left.
class DragController : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static inline Event<Vector2 /*point*/> OnDragBegin;
    static inline Event<Vector2 /*point*/, Vector2 /*delta*/> OnProcessDrag;
    static inline Event<> OnDragEnd;
    // Makes each delta the way that the finger went over the ground, in world units.
    static inline Global<bool> UseUnderFingerDrag;

    void SetNewSensor(Vector2 newSensor) { sensor = newSensor; }
    void SetDefaultSensor() { sensor = usualSensor; }
    // The world height at which things are dragged under the finger.
    void SetYPositionToPlane(float y) { yDistance = y - dragGroundObject->Position().y; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { OnDragEnd.Raise(); }

private:
    void OnCreate() override { SetDefaultSensor(); }
    Vector2 StepUnderFinger(Vector2 screenPoint);

    Vector2 usualSensor{0.f};      // scales the deltas
    float minDragForActive = 0.f;  // shorter steps are ignored
    LayerMask layerMask;
    Handle<SceneObject> dragGroundObject;
    Handle<Camera> mainCamera;
    float defaultZOffset = 0.f;  // the length of a drag's first delta

    Vector2 sensor{0.f};
    float yDistance = 0.f;
    Vector3 lastMousePosition = ZERO;

    AUTHORED(DragController, Component, usualSensor, minDragForActive, layerMask, dragGroundObject, mainCamera,
             defaultZOffset);
};

}  // namespace game
