/*
 * Eases deltaTime a tenth of the way toward each unscaled frame time.
 */
#include "interface/debug/fps_display.h"

namespace game {

REGISTER(FPSDisplay);

void FPSDisplay::OnUpdate() {
    deltaTime += (Time::UnscaledDelta() - deltaTime) * SMOOTHING;
}

}  // namespace game
