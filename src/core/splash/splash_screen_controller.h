#pragma once

#include "core/game.h"

namespace game {

// Puts up the splash in the first scene.
class SplashScreenController : public Component {
public:
    static constexpr std::string_view SPLASH_SCREEN_PATH = "SplashScreen/SplashScreen";

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    AUTHORED(SplashScreenController, Component);
};

}  // namespace game
