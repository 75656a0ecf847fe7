#include "journeys/window/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <fmt/core.h>

namespace game {

bool VirtualDisplay::IsAvailable() {
    return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0;
}

VirtualDisplay::VirtualDisplay(engine::Vector2Int size) : size(size) {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) return;
    server = fork();
    if (server == 0) {
        close(numberPipe[0]);
        // The server says nothing on the test's output, and ends with the test.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(numberPipe[1]);
        const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(numberPipe[1]);
    // The server writes its display's number once it takes clients.
    char number[16] = {};
    const ssize_t length = server > 0 ? read(numberPipe[0], number, sizeof number - 1) : 0;
    close(numberPipe[0]);
    if (length <= 0) {
        if (server > 0) waitpid(server, nullptr, 0);
        server = 0;
        return;
    }
    setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), 1);
    // A busy machine may keep the first clients waiting a moment after the server has said it is ready.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) {
            XCloseDisplay(display);
            return;
        }
        usleep(50'000);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = 0;
}

VirtualDisplay::~VirtualDisplay() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    unsetenv("DISPLAY");
}

engine::Image VirtualDisplay::Picture() const {
    engine::Image picture(size.x, size.y);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return picture;
    if (XImage* shown = XGetImage(display, DefaultRootWindow(display), 0, 0, size.x, size.y, AllPlanes, ZPixmap)) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const unsigned long pixel = XGetPixel(shown, x, y);
                uint8_t* out = picture.At(x, y);
                out[0] = (pixel >> 16) & 0xff;
                out[1] = (pixel >> 8) & 0xff;
                out[2] = pixel & 0xff;
                out[3] = 0xff;
            }
        }
        XDestroyImage(shown);
    }
    XCloseDisplay(display);
    return picture;
}

bool VirtualDisplay::Use(const std::string& arguments) const {
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

}  // namespace game
