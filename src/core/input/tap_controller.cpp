#include "core/input/tap_controller.h"

namespace game {

REGISTER(TapController);

}  // namespace game
