#pragma once

#include "publisher/config/remote_config.h"

namespace game {

// Keeps the current remote configuration. Each one that arrives replaces the last, whole and in place; one that is not
// JSON is reported and changes nothing.
class RemoteConfigManager {
public:
    static constexpr std::string_view Tag = "[RemoteConfigManager]";

    static RemoteConfigManager& Instance();

    const RemoteConfig& Config() const { return config; }
    // Whether any configuration has arrived.
    bool Initialized() const { return initialized; }
    void ConfigInitialized(std::string_view json);

    // Fetches the configuration without the native part: first the local copy, once, then the service's.
    Routine RequestRemoteConfigUpdate();

private:
    bool Install(std::string_view json, std::string_view source);
    void InitializeLocalConfig();
    void AcceptDownload(const std::string& answer, double seconds);

    RemoteConfig config;
    bool initialized = false;
    bool _shouldInitLocal = true;
};

}  // namespace game
