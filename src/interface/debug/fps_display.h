#pragma once

#include "core/game.h"
#include "core/progress/stored_values.h"

namespace game {

class DebugWindowSettings {
public:
    static bool IsNeedShowFPS() { return SHOW_FPS.Get(); }
    static void SetIsNeedShowFPS(bool isShown) { SHOW_FPS.Set(isShown); }

private:
    static constexpr StoredFlag SHOW_FPS{"is_need_show_fps_text", true};
};

// Keeps a smoothed frame time for a developer to inspect. It draws nothing.
class FPSDisplay : public Component {
public:
    float DeltaTime() const { return deltaTime; }

private:
    static constexpr float SMOOTHING = 0.1f;

    void OnUpdate() override;

    Color color;

    float deltaTime = 0.f;

    AUTHORED(FPSDisplay, Component, color);
};

}  // namespace game
