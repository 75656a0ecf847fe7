#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, W, A, S, D, Escape, Enter, Backspace, Space, F1, C, V, Count };

struct PointerInput {
    enum class Phase { Down, Move, Up };

    Phase phase;
    Vector2 position;
};

// One finger and the keyboard, as they were at the start of the frame. Positions are pixels from the lower left.
class Input {
public:
    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();  // in this frame
    // All that the finger did since the last frame, in order.
    static std::span<const PointerInput> PointerInputs();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    // From -1 to 1, by the arrows and WASD.
    static float Horizontal();
    static float Vertical();
    static const std::string& TypedText();  // UTF-8, in this frame

    // For the window and the tools. What is posted takes effect in the next frame.
    static void PostPointerDown(Vector2 position);
    static void PostPointerMove(Vector2 position);
    static void PostPointerUp();
    static void PostKey(Key key, bool isDown);
    static void PostText(std::string_view text);

    static void BeginFrame();
};

}  // namespace engine
