#pragma once

#include <sys/types.h>

#include <string>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace game {

// An X server of the test's own, with no window manager, that shows one screen of the given size. DISPLAY names it
// while it runs.
class VirtualDisplay {
public:
    // Whether the server and the tool that moves its pointer are installed.
    static bool IsAvailable();

    explicit VirtualDisplay(engine::Vector2Int size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsRunning() const { return server > 0; }
    // What the server has said about itself, for a failure's message.
    std::string Log() const;
    // What the screen shows now.
    engine::Image Picture() const;
    // Runs xdotool with the arguments, as a user's hand on the mouse; true when it did all of it.
    bool Use(const std::string& arguments) const;

private:
    engine::Vector2Int size;
    pid_t server = 0;
    std::string logPath;
};

}  // namespace game
