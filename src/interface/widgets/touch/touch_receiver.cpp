/*
 * Registers two components whose handlers turn pointer callbacks into events.
 */
#include "interface/widgets/touch/touch_receiver.h"

namespace game {

REGISTER(TouchReceiver);
REGISTER(LocalTouchController);

}  // namespace game
