#include "engine/ui/canvas_group.h"

namespace engine {

REGISTER(CanvasGroup);

}  // namespace engine
