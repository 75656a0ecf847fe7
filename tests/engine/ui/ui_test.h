/*
 * Gives UI tests a canvas, a way to put elements on it, and a finger. Each gesture posts its input
 * and then steps, so its effects can be checked as soon as the call returns.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace engine {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The casts let callers pass whole numbers for the expected point.
    return std::abs(arg.x - static_cast<float>(x)) < 0.1f && std::abs(arg.y - static_cast<float>(y)) < 0.1f;
}

// A screen canvas of 1080 x 1920 units on a screen of half that size, and an event system.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::Resize(540, 960);
        canvas = Spawn<Canvas>(R"({"Canvas": {}, "EventSystem": {}})");
    }

    template <class T>
    T& Add(std::string_view json) {
        // Elements become children of the canvas in the order they are added, later ones in front.
        return Spawn<T>(json, &canvas->Owner());
    }
    static UiRect& RectOf(const Component& parent, std::string_view path) {
        return *Handle(Handle(parent.Owner().Find(path))->GetComponent<UiRect>());
    }

    void Press(Vector2 point) {
        Input::PostPointerDown(point);
        Step();
    }
    void DragTo(Vector2 point) {
        Input::PostPointerMove(point);
        Step();
    }
    void Release() {
        Input::PostPointerUp();
        Step();
    }
    void Tap(const UiElement& element) {
        // The press goes to a point on the screen, not to the element, so whatever catches touches
        // in front of it gets the tap instead.
        Press(element.GetRect().ScreenCenter());
        Release();
    }

    Handle<Canvas> canvas;
};

}  // namespace engine
