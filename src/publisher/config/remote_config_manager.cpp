/*
 * Installs configurations from the native part, a local copy and the service through one path: a
 * look at the first character, a lenient parse, then replacement of the current configuration. A
 * first request installs the saved file or, without one, the shipped resource, so that there are
 * values to use while the download runs. A downloaded answer that installs is also saved for the
 * next launch. Listeners hear of each replacement, but not of the first configuration.
 */
#include "publisher/config/remote_config_manager.h"

#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/time/clock.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/device/platform.h"
#include "publisher/sdk/io/file_service.h"
#include "publisher/sdk/io/network_service.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

constexpr float CONFIG_TIMEOUT = 5.f;  // seconds
constexpr size_t LONGEST_QUOTE = 200;  // of a bad text, in its report

Global<RemoteConfigManager> remoteConfigManager;

// Checks the first character alone: leading white space is enough to be refused, while a text cut
// short passes and is left to the parser.
bool LooksLikeJson(std::string_view text) {
    return text.starts_with('{');
}

std::string Quoted(std::string_view text) {
    return std::string(text.substr(0, LONGEST_QUOTE));
}

// Names both the saved file and the shipped resource. The app version is part of it, so a copy
// saved by one version of the game is not read by another.
std::string LocalConfigName() {
    return fmt::format("QuorKit/quorkit_{}_{}", QKManager::Instance().Config().appKey, QKAppVersion::GetVersion());
}

std::filesystem::path CachedConfigFile() {
    return FileService::PathOf(LocalConfigName() + ".json");
}

std::string ConfigRequestUrl() {
    const std::string_view version = QKAppVersion::GetVersion();
    std::string url = Platform::Current().Services().configUrl + "/config/";
    url += Http::Escape(QKManager::Instance().Config().appKey) + "?version=" + Http::Escape(version);
    url += "&quorkit=" + std::to_string(QKManager::Version);
    if (Split(version, '.').size() == 3) url += "&embedded=1";
    return url + "&v=4&pretty=1&mv=3&_=" + NetworkService::CacheBuster();
}

}  // namespace

RemoteConfigManager& RemoteConfigManager::Instance() {
    return *remoteConfigManager;
}

void RemoteConfigManager::ConfigInitialized(std::string_view json) {
    if (!LooksLikeJson(json)) return QKUtils::HandleError("[RemoteConfigManager] No data: " + Quoted(json));
    Install(json, "ConfigInitialized");
}

Routine RemoteConfigManager::RequestRemoteConfigUpdate() {
    // The flag drops before the attempt, so a local copy that is absent or bad is not tried again
    // by later requests.
    if (std::exchange(_shouldInitLocal, false)) InitializeLocalConfig();

    // Taken after the local copy is installed, so that the reported time covers the request alone.
    const double startTime = Clock::Monotonic();
    const NetworkTask request = NetworkService::GetAsString(ConfigRequestUrl(), CONFIG_TIMEOUT);
    co_await request;
    if (request.Failed()) {
        QKUtils::HandleError("[RemoteConfigManager] NetworkError: " + request.Error());
    } else {
        AcceptDownload(request.Answer(), Clock::Monotonic() - startTime);
    }
}

// A value of the wrong type keeps its default and costs no other value; all such values are reported together, in one
// message that names the first few and counts the others.
bool RemoteConfigManager::Install(std::string_view json, std::string_view source) {
    // Parsing into a fresh object gives absent keys their defaults, not the previous
    // configuration's values, and lets a failed parse leave the current one untouched.
    RemoteConfig parsed;
    const std::optional<Misfits> misfits = FromJsonLeniently(json, parsed);
    if (!misfits) {
        QKUtils::HandleError(fmt::format("{} {} data size: {},  json: {}, message: not a configuration", Tag, source,
                                         json.size(), Quoted(json)));
        return false;
    }
    config = std::move(parsed);
    if (misfits->count > 0) {
        std::string message = fmt::format("{} {} kept the defaults of values of the wrong type: {}", Tag, source,
                                          fmt::join(misfits->first, "; "));
        // With 7 misfits of which 3 are named, the message ends in "and 4 more"; when all are
        // named the difference is 0 and nothing is added.
        if (const size_t others = misfits->count - misfits->first.size())
            message += fmt::format("; and {} more", others);
        QKUtils::HandleError(message);
    }
    if (config.runtime.debug >= 1) QuorKitDebug::SetLogsEnabled(true);
    // The exchange gives the old value, false the first time, so the event starts with the second
    // configuration. The new values are already in place when listeners run.
    if (std::exchange(initialized, true)) QuorKitConfig::remoteConfigUpdated.Raise();
    return true;
}

void RemoteConfigManager::InitializeLocalConfig() {
    std::optional<std::string> text = ReadWholeFile(CachedConfigFile());
    const ResourceFile* shipped = Resources::Find("config", LocalConfigName());
    if (!text && shipped) text = shipped->ReadBytes(".json");
    if (text && LooksLikeJson(*text)) {
        Install(*text, "InitializeLocalConfig");
    } else {
        QuorKitDebug::LogError("[RemoteConfigManager] Remote Config is not initialized: no data");
    }
}

void RemoteConfigManager::AcceptDownload(const std::string& answer, double seconds) {
    if (!LooksLikeJson(answer)) return QKUtils::HandleError("[RemoteConfigManager] Wrong data: " + Quoted(answer));
    // A refused answer ends here, before the write below, so the saved file keeps the last answer
    // that parsed.
    if (!Install(answer, "DownloadRemoteConfig")) return;

    const auto milliseconds = static_cast<int64_t>(seconds * 1000);
    QKBridgeManager::TrackEvent({.name = "config_loaded",
                                 .params = {config.runtime.disable_rc_v2, milliseconds},
                                 .extra1 = "network",
                                 .extra2 = "v4"});
    const std::filesystem::path file = CachedConfigFile();
    QuorKitDebug::Log("[RemoteConfigManager] Saving config to " + file.string());
    if (const std::error_code error = FileService::WriteWhole(file, answer)) {
        QuorKitDebug::LogError(fmt::format("{} {}", Tag, error.message()));
    }
}

}  // namespace game
