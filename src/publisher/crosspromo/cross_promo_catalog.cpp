/*
 * Fetches the list of promotion lines and keeps a bounded cache of their videos on disk. Fetch
 * tells the service which creatives are already held, cleans the cache against the new list,
 * downloads missing creatives into the room that is left, and then marks each line as installed or
 * loaded. Lines with the same external id share one file and are treated as one group. The catalog
 * counts as initialized only after the last step; a failed request or an unreadable answer ends
 * Fetch before the cleaning.
 */
#include "publisher/crosspromo/cross_promo_catalog.h"

#include <set>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "publisher/facade/quor_kit_app.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/device/platform.h"
#include "publisher/sdk/io/file_service.h"
#include "publisher/sdk/io/network_service.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

using PromoLine = CrossPromoResponseLine;

constexpr float CATALOG_TIMEOUT = 3.f;  // seconds, for the list and for each creative
constexpr std::string_view LEGACY_CACHE_PREFIX = "quorpromo_";
constexpr int MOST_CACHED_CREATIVES = 8;
// The shift multiplies 32 by 1048576, which gives 33554432 bytes, or 32 MiB.
constexpr std::uintmax_t CACHE_BUDGET = std::uintmax_t{32} << 20;  // bytes
// With less free on the disk that holds the save, nothing is downloaded; and no download is larger than half of it.
constexpr std::uintmax_t NEARLY_FULL = 2 * NetworkService::LARGEST_DOWNLOAD;  // bytes

std::string CatalogUrl() {
    const RuntimeInfo runtime = QKManager::Instance().GetRuntimeInfo();
    const DeviceInfo& device = Platform::Current().Device();
    const std::pair<std::string_view, std::string> query[] = {
        {"bundle", Handle(QuorKitApp::Instance())->bundleId},
        {"os", "android"},
        {"idfa", runtime.idfa},
        {"device_id", runtime.idfv},
        {"lang", runtime.language},
        {"quorkit", std::to_string(QKManager::Version)},
        {"_", NetworkService::CacheBuster()},
        {"memory", std::to_string(device.memoryMegabytes)},
        {"device_os", device.operatingSystem},
        {"device_name", runtime.deviceModel},
    };
    std::string url = Platform::Current().Services().promoUrl + "/promo/v1";
    // The exchange hands out the question mark once and an ampersand from then on, so the query
    // starts as "?bundle=...&os=android". Values are escaped, keys are not.
    char separator = '?';
    for (const auto& [key, value] : query)
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Http::Escape(value));
    return url;
}

std::vector<std::string> CachedExternalIds() {
    std::vector<std::string> ids = FileService::List(PromoLine::CACHE_PREFIX, PromoLine::VIDEO_EXTENSION);
    // Cuts the extension off the end, then the prefix off the front. With a prefix "p_" and an
    // extension ".mp4", the name "p_42.mp4" would lose 4 characters, then 2, and leave "42".
    for (std::string& id : ids)
        id.erase(id.size() - PromoLine::VIDEO_EXTENSION.size()).erase(0, PromoLine::CACHE_PREFIX.size());
    return ids;
}

// Logged under the promotions' tag, and reported to analytics without it.
void HandleError(std::string_view message) {
    QuorKitDebug::LogError(fmt::format("[CrossPromo]{}", message));
    QKBridgeManager::TrackException(message, {});
}

bool IsCached(const PromoLine& line) {
    return FileService::Exists(FileService::PathOf(line.GetLocalName()));
}

bool SaveCreative(const PromoLine& line, const NetworkTask& download) {
    // Failure is judged by an empty body. It is only logged, whereas a file that cannot be written
    // is also reported to analytics.
    if (download.Answer().empty()) {
        QuorKitDebug::LogWarning(fmt::format("Download error: {0}. (external_id: {1}, creative_url: {2}).",
                                             download.Error(), line.ExternalId,
                                             NetworkService::WithoutQuery(line.CreativeUrl)));
        return false;
    }
    const std::error_code error = FileService::WriteWhole(FileService::PathOf(line.GetLocalName()), download.Answer());
    if (error) {
        HandleError(fmt::format("[DownloadCrossPromoCreatives] Error saving file. Line: {0}, Exception: {1}",
                                line.ExternalId, error.message()));
    }
    return !error;
}

// What the lines that share a creative have between them.
struct PromoGroup {
    std::vector<std::string> titles;
    bool isInstalled = false;
    bool isCached = false;

    void Add(const PromoLine& line) {
        if (!line.AppTitle.empty() && std::ranges::count(titles, line.AppTitle) == 0) titles.push_back(line.AppTitle);
        // Once one line's app is found, the rest of the group is not asked about; a line without a
        // scheme never asks.
        isInstalled = isInstalled || (!line.AppScheme.empty() && QKBridgeManager::IsAppInstalled(line.AppScheme));
        isCached = isCached || IsCached(line);
    }
    // Lines titled A, B and A again give "A, B", since Add keeps each title once.
    std::string Title() const {
        std::string joined;
        for (const std::string& title : titles) joined += (joined.empty() ? "" : ", ") + title;
        return joined;
    }
};

}  // namespace

// What the cache may still take. A creative that fails to download keeps its place until the next launch, so that a
// server cannot have the game download without end.
struct CrossPromoCatalog::CacheRoom {
    int creatives = MOST_CACHED_CREATIVES;
    std::uintmax_t bytes = CACHE_BUDGET;

    // A creative's size is known only once it has come, so a download is begun only while the room could take the
    // largest there may be: none is thrown away for want of room.
    bool IsFull() const { return creatives == 0 || bytes < NetworkService::LARGEST_DOWNLOAD; }
    // Books a file that is already on disk. A refusal changes nothing, so a smaller file may still
    // be taken afterwards, and the check keeps the unsigned byte count from wrapping.
    bool Take(std::uintmax_t size) {
        if (creatives == 0 || size > bytes) return false;
        --creatives;
        bytes -= size;
        return true;
    }
};

Routine CrossPromoCatalog::Fetch() {
    // Runs before the check for a service address, so files with the old prefix go even where no
    // promotion service is configured.
    for (const std::string& name : FileService::List(LEGACY_CACHE_PREFIX))
        FileService::Delete(FileService::PathOf(name));
    if (Platform::Current().Services().promoUrl.empty()) co_return;

    const std::string url = CatalogUrl();
    QuorKitDebug::Log("Getting cross promo config from " + NetworkService::WithoutQuery(url));
    const std::vector<std::string> _cachedExternalIds = CachedExternalIds();
    const NetworkTask request =
        NetworkService::Post(url, _cachedExternalIds.empty() ? "" : ToJson(_cachedExternalIds), CATALOG_TIMEOUT);
    co_await request;
    if (request.Answer().empty() || !ReadAnswer(request.Answer())) co_return;

    // The order matters: the cleaning yields the room that the downloads may use, and the check
    // after them looks at the files then on disk.
    co_await DownloadCrossPromoCreatives(CleanCache());
    CheckAppInstalledAndCachedCreatives();
    _isInitialized = true;
}

bool CrossPromoCatalog::ReadAnswer(const std::string& answer) {
    std::optional<CrossPromoResponse> response = FromJson<CrossPromoResponse>(answer);
    if (!response) {
        HandleError(
            fmt::format("Error parsing response. Message: {0}, Data Size: {1}", "not a list of lines", answer.size()));
        return false;
    }
    _lines = std::move(response->lines);
    // Must come before the cleaning and the downloads, which turn each remaining id into a file
    // name.
    if (std::erase_if(_lines, [](const PromoLine& line) { return !line.HasSafeId(); }) > 0) {
        QuorKitDebug::LogWarning("[CrossPromo] Lines whose external_id cannot name a file were skipped.");
    }

    std::vector<std::string> ids;
    for (const PromoLine& line : _lines) ids.push_back(line.ExternalId);
    QKBridgeManager::TrackEvent({.name = "cross_config", .extra1 = ToJson(ids)});
    QuorKitDebug::Log("Cross config: - " + ToJson(ids));
    return true;
}

// Keeps the cached creatives that the lines name, in the lines' order and as far as the room goes, and deletes every
// other file of the cache, whatever its type, and what a download cut off by a crash left. An answer without lines
// empties the cache.
CrossPromoCatalog::CacheRoom CrossPromoCatalog::CleanCache() const {
    FileService::DeleteUnfinished(PromoLine::CACHE_PREFIX);
    const std::vector<std::string> files = FileService::List(PromoLine::CACHE_PREFIX);
    // The set holds views into the strings of the list above, so that list must stay unchanged
    // while the set is in use.
    const std::unordered_set<std::string_view> cached(files.begin(), files.end());
    std::unordered_set<std::string> kept;
    CacheRoom room;
    for (const PromoLine& line : _lines) {
        std::string name = line.GetLocalName();
        // A second line with the same creative is passed over, so a shared file does not take room
        // twice.
        if (!cached.contains(name) || kept.contains(name)) continue;
        // A file that does not fit is left out of the kept names and deleted below, while a
        // smaller one of a later line may still be kept: with 10 MB left, 12 MB is refused and a
        // following 6 MB is taken.
        if (room.Take(FileService::SizeOf(FileService::PathOf(name)))) kept.insert(std::move(name));
    }
    for (const std::string& name : files) {
        if (!kept.contains(name)) FileService::Delete(FileService::PathOf(name));
    }
    return room;
}

Routine CrossPromoCatalog::DownloadCrossPromoCreatives(CacheRoom room) {
    if (_lines.empty()) {
        QuorKitDebug::LogWarning("[CrossPromo][DownloadCrossPromoCreatives] lines is empty");
        co_return;
    }
    std::set<std::string> seenIds;
    Titles downloaded;
    for (const PromoLine& line : _lines) {
        // An id gets one attempt in a run: when its download fails, a later line with the same id
        // is skipped too, even if its address differs.
        if (!seenIds.insert(line.ExternalId).second || IsCached(line)) continue;
        // Stops the loop rather than skipping the line, because the room only shrinks and no later
        // line could fit either.
        if (room.IsFull()) {
            QuorKitDebug::LogWarning("[CrossPromo][DownloadCrossPromoCreatives] The cache is full.");
            break;
        }
        // Measured anew before each download, since every saved creative leaves less space.
        if (FileService::FreeSpace() < NEARLY_FULL) {
            QuorKitDebug::LogWarning("[CrossPromo][DownloadCrossPromoCreatives] The disk is nearly full.");
            break;
        }
        // The place is spent before the outcome is known and is not given back. With 3 places
        // left, three failed downloads use them up, and the next missing creative finds the cache
        // full.
        --room.creatives;
        const NetworkTask download = NetworkService::GetAsByteArray(line.CreativeUrl, CATALOG_TIMEOUT);
        // The loop's reference into the lines lives across this wait, so the vector must not be
        // replaced or resized until the routine ends. SetAside may run meanwhile, as it only
        // writes a flag.
        co_await download;
        if (!SaveCreative(line, download)) continue;
        downloaded[line.ExternalId] = line.AppTitle;
        // Only saved creatives use up bytes. At least LARGEST_DOWNLOAD bytes were left before the
        // download, so the subtraction cannot wrap as long as no answer is larger than that.
        room.bytes -= download.Answer().size();
    }
    ReportTitles("cross_downloaded", downloaded, "Download creatives", "No downloaded cross promo creatives");
}

void CrossPromoCatalog::SetAside(std::string_view externalId) {
    // Goes through all lines without stopping at the first match, because several may share the
    // creative. The file stays on disk, so a later CheckAppInstalledAndCachedCreatives would mark
    // the lines as loaded again.
    for (PromoLine& line : _lines) {
        if (line.ExternalId == externalId) line.WasLoaded = false;
    }
}

void CrossPromoCatalog::CheckAppInstalledAndCachedCreatives() {
    if (_lines.empty())
        return QuorKitDebug::LogWarning(
            "[CrossPromo][CheckAppInstalledAndCachedCreatives] Cross promo lines are empty.");

    // Two passes, because a later line can still add a title or an installed app to its group. If
    // id 7 has line A without a scheme and line B whose app is installed, both lines end up marked
    // as installed, and 7 is reported as "A, B".
    std::map<std::string, PromoGroup> groups;
    for (const PromoLine& line : _lines) groups[line.ExternalId].Add(line);
    Titles installed;
    Titles cached;
    for (PromoLine& line : _lines) {
        const PromoGroup& group = groups[line.ExternalId];
        line.WasInstalled = group.isInstalled;
        line.WasLoaded = group.isCached;
        if (group.isInstalled) installed[line.ExternalId] = group.Title();
        if (group.isCached) cached[line.ExternalId] = group.Title();
    }
    ReportTitles("cross_installed", installed, "Installed apps", "No installed apps");
    ReportTitles("cross_cached", cached, "Cached creatives", "No cached creatives");
}

void CrossPromoCatalog::ReportTitles(std::string_view eventName, const Titles& titles, std::string_view label,
                                     std::string_view whenEmpty) {
    // The event goes out even when there are no titles, with the given sentence in place of the
    // JSON.
    const std::string summary = titles.empty() ? std::string(whenEmpty) : DumpJson(Json(titles));
    QKBridgeManager::TrackEvent({.name = eventName, .extra1 = summary});
    QuorKitDebug::Log(fmt::format("[CrossPromo] {}: - {}", label, summary));
}

}  // namespace game
