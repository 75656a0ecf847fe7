/*
 * Applies fog at once when this object's scene is the active one, and otherwise keeps the settings
 * until the splash reports the end of loading.
 */
#include "core/fog/fog_controller.h"

#include "core/splash/splash_screen.h"

namespace game {

REGISTER(FogController);

void FogController::SetFog(const FogInfo* info) {
    neededInfo = GetFogInfo(info);
    if (Owner().GetScene() == &Scenes::Active()) return ParseFogInfo(neededInfo);
    SplashScreen::OnSplashEndLoading.Add(this, &FogController::SplashScreen_OnSplashEndLoading);
}

void FogController::SplashScreen_OnSplashEndLoading() {
    SplashScreen::OnSplashEndLoading.Remove(this);
    ParseFogInfo(neededInfo);
}

}  // namespace game
