/*
 * Compares height over width with a limit of about 1.48: a 3:4 screen gives 1.33 and counts as a
 * tablet, while 9:16 gives 1.78.
 */
#include "interface/widgets/fitting/tablet_canvas_scaler.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"

namespace game {

REGISTER(TabletCanvasScaler);

void TabletCanvasScaler::OnCreate() {
    if (Screen::Size().y / Screen::Size().x >= NORMAL_RESOLUTION - ACCURACY) return;
    Handle(Owner().GetComponent<Canvas>())->SetReferenceResolution(TABLET_RESOLUTION);
    isTablet = true;
}

}  // namespace game
