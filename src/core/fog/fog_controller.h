#pragma once

#include "core/fog/fog_info.h"
#include "core/game.h"
#include "core/singletons/singleton.h"

namespace game {

// Gives its scene a level's fog. Fog belongs to the active scene, so under the splash it waits for that to end.
class FogController : public Singleton<FogController> {
public:
    // None means the default fog.
    void SetFog(const FogInfo* info);
    const FogInfo& GetFogInfo(const FogInfo* info) const { return info ? *info : defaultFogInfo; }
    static void ParseFogInfo(const FogInfo& info) { info.ApplyFog(); }

private:
    void SplashScreen_OnSplashEndLoading();

    FogInfo defaultFogInfo;
    FogInfo neededInfo;

    AUTHORED(FogController, Component, defaultFogInfo);
};

}  // namespace game
