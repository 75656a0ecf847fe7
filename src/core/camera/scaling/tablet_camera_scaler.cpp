/*
 * Corrects the camera's size once, at the start, and on tablets only.
 */
#include "core/camera/scaling/tablet_camera_scaler.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "interface/widgets/fitting/tablet_canvas_scaler.h"

namespace game {

REGISTER(TabletCameraScaler);

void TabletCameraScaler::OnStart() {
    // An aspect equal to TABLET_RATIO gives a factor of 1.
    if (TabletCanvasScaler::IsTablet()) camera->orthographicSize *= Screen::Aspect() / TABLET_RATIO;
}

}  // namespace game
