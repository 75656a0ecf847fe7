#pragma once

#include "publisher/crosspromo/cross_promo_response.h"

namespace game {

// The games that the publisher wants promoted, with their creatives cached in the data folder from launch to launch.
// The cache holds a few creatives, of a few tens of megabytes together, and leaves room for the save on the disk.
class CrossPromoCatalog {
public:
    // Asks the promotion service, drops the creatives that it no longer names and downloads the new ones.
    Routine Fetch();
    // Stays false for the launch when the service gave no usable answer.
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<CrossPromoResponseLine>& Lines() const { return _lines; }
    // Its lines are not ready again for the launch.
    void SetAside(std::string_view externalId);

private:
    using Titles = std::map<std::string, std::string>;  // by external id
    struct CacheRoom;

    bool ReadAnswer(const std::string& answer);
    CacheRoom CleanCache() const;
    Routine DownloadCrossPromoCreatives(CacheRoom room);
    void CheckAppInstalledAndCachedCreatives();
    static void ReportTitles(std::string_view eventName, const Titles& titles, std::string_view label,
                             std::string_view whenEmpty);

    std::vector<CrossPromoResponseLine> _lines;
    bool _isInitialized = false;
};

}  // namespace game
