#include "interface/widgets/animation_fix.h"

namespace game {

REGISTER(AnimationFix);

}  // namespace game
