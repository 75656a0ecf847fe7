#pragma once

#include "core/game.h"
#include "creatures/effects/effect_generate_info.h"
#include "interface/windows/base_window.h"

namespace game {

struct EndedLevelInfo;

// What any window over a running level does: it celebrates a win, and can ask for a restart.
class BaseGameWindow : public BaseWindow {
public:
    static inline Event<float /*restartTime*/, bool /*isImmediate*/> OnRestart;

    virtual void RestartButton_OnClick();

protected:
    void OnCreate() override;

private:
    void LevelManager_OnLevelExit(bool isNeedShowWindow, const EndedLevelInfo& info);

    EffectGenerateInfo winEffectGenerationInfo;  // plays beside the window, and so outlasts it
    float restartTime = 0.f;
    bool isImmediate = false;
    bool isNeedUseTransition = false;

    AUTHORED(BaseGameWindow, BaseWindow, winEffectGenerationInfo, restartTime, isImmediate, isNeedUseTransition);
};

}  // namespace game
