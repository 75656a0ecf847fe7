#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Rasteriser;

// The game's window on the desktop: upright, resizable, with the mouse as a finger. There is one at a time.
class Window {
public:
    // `size` is in the desktop's points, and shrinks to fit it. Throws std::runtime_error with a line for the user.
    Window(const std::string& title, const Vector2Int& size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vector2Int PixelSize() const;
    // From an SVG file of the started application's content. An unknown path leaves the desktop's own icon.
    void SetIcon(std::string_view path);

    // Runs the started application's frames, at its target rate, until the window is closed or the program is told
    // to end. Losing the focus pauses the application, and no frames run until it is back.
    void Run();

private:
    void Open(const std::string& title, const Vector2Int& size);
    void Close();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetPaused(bool isPaused);
    void Present();
    void JudgeSpeed(float frameSeconds);
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Rasteriser> rasteriser;
    bool isOpen = true;
    bool isFingerDown = false;
    bool smoothsEdges = true;
    int slowFrames = 0;
};

}  // namespace engine
