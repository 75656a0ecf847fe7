/*
 * Opens an SDL window with an OpenGL ES 3.0 context and drives the application from it. Run
 * alternates between handling SDL's events and running, showing and timing a frame; while the
 * application is paused it only waits for events. Mouse, key and text events are passed on to
 * Input, and size changes to Screen. `isFingerDown` pairs each posted press with one release, even
 * when the focus is lost in between.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/loop/application.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/rasteriser.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using FrameClock = std::chrono::steady_clock;
using FrameSeconds = std::chrono::duration<float>;

constexpr Vector2Int SMALLEST_WINDOW{180, 320};
constexpr float LARGEST_SHARE_OF_DESKTOP = 0.92f;
constexpr int DEFAULT_FRAME_RATE = 60;
// Smooth edges are given up once slow frames outnumber the others by this many.
constexpr float SLOW_FRAME_SECONDS = 1.0f / 36.0f;
constexpr int SLOW_FRAMES_BORNE = 30;

struct KeyBinding {
    SDL_Scancode code;
    Key key;
};

// Scancodes stand for places on the keyboard, so W, A, S and D keep their shape on other layouts.
// Two codes may share a key, but a code listed twice would only find its first entry.
constexpr std::array<KeyBinding, 17> KEY_BINDINGS{{{SDL_SCANCODE_LEFT, Key::Left},
                                                   {SDL_SCANCODE_RIGHT, Key::Right},
                                                   {SDL_SCANCODE_UP, Key::Up},
                                                   {SDL_SCANCODE_DOWN, Key::Down},
                                                   {SDL_SCANCODE_W, Key::W},
                                                   {SDL_SCANCODE_A, Key::A},
                                                   {SDL_SCANCODE_S, Key::S},
                                                   {SDL_SCANCODE_D, Key::D},
                                                   {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                   {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                   {SDL_SCANCODE_RETURN, Key::Enter},
                                                   {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                   {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                   {SDL_SCANCODE_SPACE, Key::Space},
                                                   {SDL_SCANCODE_C, Key::C},
                                                   {SDL_SCANCODE_V, Key::V},
                                                   {SDL_SCANCODE_F1, Key::F1}}};

void PostKeyEvent(const SDL_KeyboardEvent& event) {
    const auto binding = std::ranges::find(KEY_BINDINGS, event.keysym.scancode, &KeyBinding::code);
    if (binding == KEY_BINDINGS.end()) {
        return;
    }
    // A held key sends repeats, which are dropped, so one hold posts one press. Backspace is the
    // exception: each repeat is posted as a release and a new press.
    if (!event.repeat) {
        Input::PostKey(binding->key, event.state == SDL_PRESSED);
    } else if (binding->key == Key::Backspace) {
        Input::PostKey(Key::Backspace, false);
        Input::PostKey(Key::Backspace, true);
    }
}

bool IsAnyDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

// When the display does not answer, the library falls back on a driver that shows nothing.
bool HasFallenBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver asked for by name in SDL_VIDEODRIVER is accepted, even one that shows nothing.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

Vector2Int FittedToDesktop(const Vector2Int& size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) {
        return size;
    }
    // The tighter side sets the scale for both, which keeps the shape. 1080 by 1920 on a usable
    // 1920 by 1040 allows 1.64 across but 0.498 down, so the window becomes about 538 by 956.
    const Vector2 room = Vector2(desktop.w, desktop.h) * LARGEST_SHARE_OF_DESKTOP / Vector2(size);
    return Vector2(size) * std::min(room.x, room.y);
}

}  // namespace

Window::Window(const std::string& title, const Vector2Int& size) {
    try {
        Open(title, size);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so what was opened so far is
        // released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, const Vector2Int& size) {
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!IsAnyDisplayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || HasFallenBackToNoDisplay()) {
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // SDL reads these attributes when it creates the window and context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Vector2Int fitted = FittedToDesktop(size);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        throw std::runtime_error(std::string("cannot open an OpenGL ES 3.0 window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    // Late frames are shown at once where the driver can; otherwise each waits for the display.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    SDL_StartTextInput();
    // Creating the context also made it current, so the rasteriser is made only after it.
    rasteriser = std::make_unique<Rasteriser>();
}

void Window::Close() {
    // Released in the reverse order of opening: the rasteriser while its context exists, the
    // context before its window. The checks allow for an Open that stopped halfway.
    rasteriser.reset();
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(std::string_view path) {
    const ResourceFile* file = Resources::Find({}, path);
    std::optional<Image> icon = Image::FromSvg(file ? file->ReadBytes(".svg").value_or("") : "", 0.5f);
    if (!icon) return;
    // The surface borrows the icon's pixels, so `icon` has to outlive it. SDL copies the surface
    // for the window, which is why it can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 each way, so that a window without area never gives a zero size.
    return glm::max(size, 1);
}

void Window::Run() {
    FrameClock::time_point lastFrame = FrameClock::now();
    FrameClock::time_point nextFrame = lastFrame;
    while (isOpen) {
        SDL_Event event;
        if (Application::IsPaused() && SDL_WaitEvent(&event)) {
            HandleEvent(event);
            // Time spent paused is not counted into the next frame's length.
            lastFrame = FrameClock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) {
            HandleEvent(event);
        }
        const FrameClock::time_point start = FrameClock::now();
        Application::RunFrame(FrameSeconds(start - std::exchange(lastFrame, start)).count());
        Present();
        JudgeSpeed(FrameSeconds(FrameClock::now() - start).count());

        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : DEFAULT_FRAME_RATE;
        // Adding to the planned time, not to the present, keeps the average rate steady. A late
        // frame drops its debt: at 60 per second, with a plan of 100 ms, the next is due at 116.7
        // ms, but if the work ends at 150 ms it starts then, with no burst to catch up.
        nextFrame = std::max(nextFrame + FrameClock::duration(std::chrono::seconds(1)) / rate, FrameClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isOpen = false; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                SetPaused(false);
                isFingerDown = true;
                Input::PostPointerDown(ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without a press is mere hovering, and is not posted.
            if (isFingerDown) {
                Input::PostPointerMove(ToScreen(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(isFingerDown, false)) {
                Input::PostPointerUp();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKeyEvent(event.key); break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Vector2Int size = PixelSize();
        Screen::Resize(size.x, size.y);
    } else if (kind == SDL_WINDOWEVENT_FOCUS_LOST || kind == SDL_WINDOWEVENT_MINIMIZED) {
        SetPaused(true);
    } else if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_RESTORED) {
        SetPaused(false);
    } else if (kind == SDL_WINDOWEVENT_EXPOSED && Application::IsPaused()) {
        // No frames run while paused, so the last drawing is shown again to repair the uncovered
        // window.
        Present();
    }
}

void Window::SetPaused(bool isPaused) {
    // The finger is lifted before the pause, so no touch stays held through it. The real button
    // release then finds `isFingerDown` false and posts nothing.
    if (isPaused && std::exchange(isFingerDown, false)) {
        Input::PostPointerUp();
    }
    if (isPaused != Application::IsPaused()) {
        Application::SetPaused(isPaused);
    }
}

void Window::Present() {
    const FrameDrawing& frame = Rendering::LastFrame();
    if (frame.size.x > 0) {
        rasteriser->Present(frame, smoothsEdges);
        SDL_GL_SwapWindow(window);
    }
}

void Window::JudgeSpeed(float frameSeconds) {
    // A slow frame adds one and any other takes one away, never below 0, so a long fast stretch
    // earns no credit. After 20 slow and 10 fast frames the count is 10, and 20 more slow ones
    // reach the limit. Smoothing does not come back on.
    slowFrames = std::max(slowFrames + (frameSeconds > SLOW_FRAME_SECONDS ? 1 : -1), 0);
    smoothsEdges = smoothsEdges && slowFrames < SLOW_FRAMES_BORNE;
}

Vector2 Window::ToScreen(int x, int y) const {
    Vector2Int points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // SDL counts points from the top, the screen pixels from the bottom. In a window of 400 by 800
    // points with 800 by 1600 pixels, the mouse at (100, 200) becomes (200, 1200).
    return Vector2(x, points.y - y) * Vector2(PixelSize()) / Vector2(glm::max(points, 1));
}

}  // namespace engine
