#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace game {

struct DeathWindowInfo : BaseWindowInfo {
    Action fadingInCallback;  // once, while the screen is covered
};

// Covers the screen while the player is put back at the start, and then closes by itself.
class DeathWindow : public BaseWindow {
public:
    static inline Event<> OnFadingIn;  // covered
    static inline Event<> OnFadeIn;    // uncovered again
    static inline Event<> OnFadeOut;   // closed

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    void OnUpdate() override;
    static void Close();

    Handle<BaseAnimation> fadeAnimation;

    bool isNeedInvokeFadeCallback = false;

    AUTHORED(DeathWindow, BaseWindow, fadeAnimation);
};

}  // namespace game
