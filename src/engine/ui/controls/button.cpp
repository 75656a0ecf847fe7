#include "engine/ui/controls/button.h"

namespace engine {

REGISTER(Button);

}  // namespace engine
