#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/progress/progress_manager.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game_support/level_test.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"

namespace game {

// The shipped scenes, worked by touches.
class MetaTest : public LevelTest {
protected:
    using enum EvolutionState;

    // Opens the window alone, and waits until it can be touched.
    template <class Info = BaseWindowInfo>
    void Open(WindowType type, std::shared_ptr<Info> info = nullptr) {
        WindowManager::Instance().HideAllActiveWindows();
        WindowManager::Instance().ShowWindow(type, info);
        ASSERT_TRUE(Await(type));
        Settle();
    }
    void Settle() {
        StepSeconds(1.f);
        ASSERT_TRUE(StepUntil([] { return !TouchManager::IsInputLocked(); }));
    }
    // A button, by the end of its path.
    void Tap(const std::string& button) {
        Drive("tap " + button);
        Settle();
    }
    void TapAt(Vector2 screenPoint) {
        Input::PostPointerDown(screenPoint);
        Step();
        Input::PostPointerUp();
        Step();
    }
    // From a point, by so many pixels sideways, and held still before the release.
    void Swipe(Vector2 from, float pixels) {
        constexpr int FRAMES = 20;
        Input::PostPointerDown(from);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            Step();
            Input::PostPointerMove(from + Vector2(pixels * frame / FRAMES, 0.f));
        }
        Step(FRAMES);
        Input::PostPointerUp();
        Step();
    }
    // The names of the buttons that a tap would reach.
    std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        const Json answer = Drive("buttons");
        for (const Json& button : answer["objects"]) {
            const std::string path = button["path"];
            names.push_back(path.substr(path.rfind('/') + 1));
        }
        return names;
    }
    // The visible texts whose paths hold `place`.
    std::vector<std::string> Texts(std::string_view place = {}) {
        std::vector<std::string> texts;
        const Json answer = Drive("texts");
        for (const Json& label : answer["objects"]) {
            if (label["path"].get<std::string>().find(place) != std::string::npos) texts.push_back(label["text"]);
        }
        return texts;
    }
    // The next rewarded button pays at once.
    static void GiveTicket() { ProgressManager::AddSkipTicketsCount(1, "test", false); }
};

}  // namespace game
