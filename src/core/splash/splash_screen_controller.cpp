/*
 * Instantiates the splash template under its own object on creation, and reports a fault at
 * validation when the template cannot be loaded.
 */
#include "core/splash/splash_screen_controller.h"

#include "core/splash/splash_screen.h"

namespace game {

REGISTER(SplashScreenController);

void SplashScreenController::Validate(Faults& faults) const {
    faults.Require(Resources::Load<SplashScreen>(SPLASH_SCREEN_PATH), "the splash template is missing");
}

void SplashScreenController::OnCreate() {
    const Handle<SplashScreen> splash = Resources::Load<SplashScreen>(SPLASH_SCREEN_PATH);
    Instantiate(*splash, &Owner());
}

}  // namespace game
