/*
 * Registers the component; the showing and hiding are left to subclasses.
 */
#include "interface/hud/bars/base_progress_bar.h"

namespace game {

REGISTER(BaseProgressBar);

}  // namespace game
