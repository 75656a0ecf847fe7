/*
 * Hands named JSON data to the native part as text, then raises an event with the same data for
 * listeners in the game.
 */
#include "publisher/sdk/bridge/qgs_bridge.h"

#include <nlohmann/json.hpp>

#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

void QGSBridge::SetExternalData(std::string_view name, const Json& data) {
    QKBridgeManager::SetExternalData(name, DumpJson(data));
    OnSetExternalData.Raise(name, data);
}

Json QGSBridge::GetData(std::string_view) {
    QuorKitDebug::Log("[QGSBridge][GetData] Getting native data is not supported yet.");
    return nullptr;
}

Json QGSBridge::DeserializeData(std::string_view name, std::string_view json) {
    Json data;
    std::string error;
    // An empty text skips the parser, so it gives null without an error being logged.
    if (json.empty() || ParseJson(json, data, &error)) return data;
    QuorKitDebug::LogError(fmt::format("[QGSBridge][DeserializeData] name: {}, message: {}", name, error));
    return json;
}

}  // namespace game
