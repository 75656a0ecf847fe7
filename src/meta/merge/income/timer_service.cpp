#include "meta/merge/income/timer_service.h"

namespace game {

REGISTER(TimerService);

}  // namespace game
