/*
 * Records the created component so that Instance() can find it.
 */
#include "publisher/sdk/quor_kit_ui.h"

namespace game {

REGISTER(QuorKitUI);

void QuorKitUI::OnCreate() {
    instance = this;
}

}  // namespace game
