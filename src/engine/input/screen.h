#pragma once

#include "engine/math/math.h"
#include "engine/object/event.h"

namespace engine {

// The surface that the game is shown on, in pixels.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static float Aspect();  // width / height
    // The part that no notch or system bar covers; all of it unless one was set.
    static Rect SafeArea();

    static void Resize(int width, int height);
    static void SetSafeArea(const Rect& area);

    static inline Event<> OnChanged;
};

}  // namespace engine
