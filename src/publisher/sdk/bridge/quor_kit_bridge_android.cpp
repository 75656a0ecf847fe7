/*
 * Passes a method's name and its packed arguments to the current platform's native part and
 * returns the answer unchanged.
 */
#include "publisher/sdk/bridge/quor_kit_bridge_android.h"

#include "publisher/sdk/device/platform.h"

namespace game {

NativeValue QuorKitBridgeAndroid::Call(std::string_view method, std::span<const NativeValue> arguments) {
    return Platform::Current().Native().Call(method, arguments);
}

}  // namespace game
