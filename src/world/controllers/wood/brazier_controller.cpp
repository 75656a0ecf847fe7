/*
 * Lets two clip events drive the delivery: the first unloads the meat, the second ends the scene.
 */
#include "world/controllers/wood/brazier_controller.h"

namespace game {

REGISTER(BrazierController);

void BrazierController::Sender_OnEvent(int index) {
    if (index == ACTION_EVENT) {
        isMeatThrown = true;
        Unload();
    } else if (index == NEXT_STEP_EVENT && isMeatThrown) {
        FinishDelivery();
    }
}

}  // namespace game
