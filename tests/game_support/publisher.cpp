/*
 * Changes the remote config under a running game and reads back what it asked of the native side.
 * Changes are merged into the current config, checked against its type and handed to the manager
 * as a whole.
 */
#include "game_support/publisher.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/journal.h"
#include "publisher/config/remote_config_manager.h"
#include "publisher/facade/quor_kit_app.h"

namespace game {

namespace {

Json ParsedChanges(std::string_view text) {
    Json json = Json::object();
    std::string error;
    // Text that cannot be parsed fails the test with the parser's message, but the caller goes on.
    EXPECT_TRUE(ParseJson(text, json, &error)) << error;
    return json;
}

void MergeIntoRemoteConfig(const Json& changes) {
    Json config = ParsedChanges(ToJson(RemoteConfigManager::Instance().Config()));
    MergeJson(config, changes);
    // Reading the merged text back as a RemoteConfig finds a value of the wrong type before the
    // manager gets it.
    EXPECT_TRUE(FromJson<RemoteConfig>(DumpJson(config))) << "a value has the wrong type: " << DumpJson(changes);
    RemoteConfigManager::Instance().ConfigInitialized(DumpJson(config));
}

}  // namespace

void StartPublisher(std::string_view gameSettings) {
    QuorKitApp::init();
    if (gameSettings != "{}") ChangeGameSettings(gameSettings);
}

void ChangeGameSettings(std::string_view gameSettings) {
    Json settings = ParsedChanges(gameSettings);
    for (Json& value : settings) {
        // Nested tables travel as strings: {"a": [1]} is sent as {"a": "[1]"}.
        if (value.is_structured()) value = DumpJson(value);
    }
    MergeIntoRemoteConfig({{"game_settings", settings}});
}

void ChangeRemoteConfig(std::string_view json) {
    MergeIntoRemoteConfig(ParsedChanges(json));
}

std::vector<std::string> TakeNativeCalls(std::string_view prefix) {
    std::vector<std::string> calls;
    // This empties the journal, so calls without the prefix are dropped for good.
    for (const Json& call : Journal::Instance().TakeCalls()) {
        const std::string list = DumpJson(call["args"]);
        // Cuts the brackets off the argument list: method show with ["a"] reads show("a").
        std::string text = fmt::format("{}({})", call["method"].get<std::string>(), list.substr(1, list.size() - 2));
        if (text.starts_with(prefix)) calls.push_back(std::move(text));
    }
    return calls;
}

}  // namespace game
