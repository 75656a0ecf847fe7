#include "engine/ui/rect_clip.h"

namespace engine {

REGISTER(RectClip);

}  // namespace engine
