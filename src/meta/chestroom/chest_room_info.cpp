#include "meta/chestroom/chest_room_info.h"

namespace game {

REGISTER(ChestRoomInfo);

}  // namespace game
