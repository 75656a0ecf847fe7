#pragma once

#include "core/game.h"

namespace game {

// Gives the canvas on its object a wider reference resolution on a screen that is much squarer than a phone's.
class TabletCanvasScaler : public Component {
public:
    static constexpr int CALL_ORDER = -200;  // before anything measures the canvas

    // Once true, it stays so for the run.
    static bool IsTablet() { return *isTablet; }

private:
    static constexpr float NORMAL_RESOLUTION = 1.7777778f;  // height over width
    static constexpr float ACCURACY = 0.3f;
    static inline Global<bool> isTablet;

    void OnCreate() override;

    Vector2 TABLET_RESOLUTION{1440.f, 1660.f};

    AUTHORED(TabletCanvasScaler, Component, TABLET_RESOLUTION);
};

}  // namespace game
