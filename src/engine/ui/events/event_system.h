#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;

// Turns the finger into pointer events, as long as one event system is enabled. Without one nothing is pressed, dragged
// or clicked, but a finger that was already down still gets its release and the end of its drag.
class EventSystem final : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    // The one that has been enabled longest, or null.
    static EventSystem* Current();
    // The frontmost graphic that catches a touch at the screen point, or null.
    static Graphic* GraphicAt(Vector2 screenPoint);
    // The object that a finger put down at the screen point would press, or null; none while no event system is on.
    static SceneObject* PressTargetAt(Vector2 screenPoint);
    // The object that a tap at the screen point would click, or null.
    static SceneObject* ClickTargetAt(Vector2 screenPoint);

    // For the frame loop.
    static void Update();

private:
    void OnEnable() override;
    void OnDisable() override;

    AUTHORED(EventSystem, Component);
};

}  // namespace engine
