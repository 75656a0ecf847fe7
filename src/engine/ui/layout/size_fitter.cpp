/*
 * Stores whether the width is fitted, then requests a layout.
 */
#include "engine/ui/layout/size_fitter.h"

namespace engine {

REGISTER(SizeFitter);

void SizeFitter::SetFitsWidth(bool value) {
    width = value;
    RequestLayout();
}

}  // namespace engine
