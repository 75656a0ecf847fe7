#include "publisher/sdk/quor_kit_assets.h"

namespace game {

REGISTER(QuorKitAssets);

}  // namespace game
