/*
 * Scales the object once, on creation.
 */
#include "core/camera/scaling/object_scaler_by_resolution.h"

#include "engine/input/screen.h"

namespace game {

REGISTER(ObjectScalerByResolution);

void ObjectScalerByResolution::OnCreate() {
    // An authored 1080 by 1920 gives 0.5625, so an aspect of 0.45 scales by 1.25.
    const float factor = normalResolution.x / normalResolution.y / Screen::Aspect();
    Owner().SetLocalScale(Owner().LocalScale() * factor);
}

}  // namespace game
