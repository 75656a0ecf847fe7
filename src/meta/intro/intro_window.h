#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
}

namespace game {

// Lies over the cartoon: one tap shows that it can be skipped, and a second skips it.
class IntroWindow : public BaseWindow {
public:
    // The analytics know this event with a Cyrillic first letter.
    static constexpr std::string_view CARTOON_SKIP = "сartoon_skip";

private:
    void OnCreate() override;
    void ScreenButton_OnClick();

    Handle<Button> screenButton;
    Handle<BaseAnimation> skipButtonAnimation;

    bool shouldSkip = false;

    AUTHORED(IntroWindow, BaseWindow, screenButton, skipButtonAnimation);
};

}  // namespace game
