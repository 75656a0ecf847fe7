#include "journeys/window/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/core.h>

namespace game {

bool VirtualDisplay::IsAvailable() {
    return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0;
}

VirtualDisplay::VirtualDisplay(engine::Vector2Int size) : size(size) {
    // The server's own words go to a file rather than the test's output, to be shown when it fails.
    std::string logPattern = (std::filesystem::temp_directory_path() / "xvfb-XXXXXX").string();
    const int log = mkstemp(logPattern.data());
    if (log < 0) return;
    logPath = logPattern;
    int numberPipe[2];
    if (pipe(numberPipe) != 0) {
        close(log);
        return;
    }
    // Everything the child needs is made before the fork: another thread may hold the allocator's lock at that moment.
    const std::string fd = std::to_string(numberPipe[1]);
    const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
    const pid_t parent = getpid();
    server = fork();
    if (server == 0) {
        close(numberPipe[0]);
        // The server ends with the test.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(126);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(log);
    close(numberPipe[1]);
    // The server writes its display's number and a line's end once it takes clients. A signal to this process may
    // break into the wait: the pipe must stay open until the whole line is here, or the server cannot write it.
    std::string number;
    while (server > 0 && !number.ends_with('\n')) {
        char part[16];
        const ssize_t length = read(numberPipe[0], part, sizeof part);
        if (length > 0) {
            number.append(part, length);
        } else if (length == 0 || errno != EINTR) {
            break;
        }
    }
    close(numberPipe[0]);
    if (!number.ends_with('\n')) {
        if (server > 0) waitpid(server, nullptr, 0);
        server = 0;
        return;
    }
    setenv("DISPLAY", fmt::format(":{}", std::stoi(number)).c_str(), 1);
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
    if (!logPath.empty()) std::filesystem::remove(logPath);
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    unsetenv("DISPLAY");
}

std::string VirtualDisplay::Log() const {
    std::ifstream file(logPath);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
