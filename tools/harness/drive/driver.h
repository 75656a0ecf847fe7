#pragma once

#include <string>
#include <string_view>

#include "harness/bot/bot.h"
#include "harness/drive/frame_meter.h"

namespace harness {

// Carries out the commands of `workbench drive` on the running game; docs/workbench.md lists them.
class Driver {
public:
    // Answers {"error": ...} for a command that cannot be done.
    Json Execute(std::string_view line);
    bool HasQuit() const { return hasQuit; }

    // Stores KEY=VALUE: "7" as an int, "7.0" as a float, anything else as a text. False without the "=".
    static bool StoreAssignment(std::string_view assignment);

private:
    class Arguments;

    Json Step(Arguments& arguments);
    Json Down(Arguments& arguments);
    Json Move(Arguments& arguments);
    Json Up(Arguments& arguments);
    Json Tap(Arguments& arguments);
    Json PressKey(Arguments& arguments);
    Json State(Arguments& arguments);
    Json Find(Arguments& arguments);
    Json Tree(Arguments& arguments);
    Json Texts(Arguments& arguments);
    Json Buttons(Arguments& arguments);
    Json Saved(Arguments& arguments);
    Json Calls(Arguments& arguments);
    Json Shot(Arguments& arguments);
    Json Pause(Arguments& arguments);
    Json Resume(Arguments& arguments);
    Json ShiftClock(Arguments& arguments);
    Json Autoplay(Arguments& arguments);
    Json Stats(Arguments& arguments);
    Json Quit(Arguments& arguments);

    FrameMeter frames;
    Bot bot{frames};
    bool hasQuit = false;
};

}  // namespace harness
