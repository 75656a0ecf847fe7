#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"

namespace harness {

using namespace game;

// How to get one window onto the screen with plausible contents, for the gallery and for the test that opens them all.
struct WindowSample {
    std::string name;     // of the picture
    std::string scene;    // the game starts in it, with the splash left out
    Action open;          // runs when the scene has had a second; may be empty
    Action prepare;       // stores values before the start; may be empty
    float seconds = 2.f;  // from `open` to the picture

    // Starts the game, which must not be running, and leaves it with the window open.
    void Stage(Vector2Int screenSize) const;

    static std::vector<WindowSample> All();  // by name
};

// Adds samples to WindowSample::All(). Each family of windows defines one at namespace scope, in a file beside this.
class WindowSamples {
public:
    WindowSamples(std::initializer_list<WindowSample> samples);
};

}  // namespace harness
