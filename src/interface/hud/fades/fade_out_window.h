#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace game {

// Covers the screen before a scene change, which is what closes it. It takes no lock: the cover catches the touches.
class FadeOutWindow : public BaseWindow {
public:
    static inline Event<> OnTransitionComplete;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    Handle<BaseAnimation> fadeInAnimation;

    AUTHORED(FadeOutWindow, BaseWindow, fadeInAnimation);
};

}  // namespace game
