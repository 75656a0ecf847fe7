#include "world/chunks/generator_helper.h"

namespace game {

REGISTER(GeneratorHelper);

}  // namespace game
