#pragma once

#include "core/game.h"

namespace game {

// One promoted game.
struct CrossPromoResponseLine {
    static constexpr std::string_view CACHE_PREFIX = "crosspromo_";
    static constexpr std::string_view VIDEO_EXTENSION = ".mp4";

    std::string ExternalId;  // of its creative
    std::string AppTitle;
    std::string AppStoreId;
    std::string AppScheme;  // by which to ask whether it is installed
    std::string ClickUrl;
    std::string ImpressionUrl;
    std::string ResultUrl;  // opened after a click; empty for the store's page
    std::string CreativeText;
    std::string CreativeButton;
    std::string CreativeType;
    std::string CreativeUrl;
    bool HasCatalog = false;  // a click opens the publisher's catalogue instead
    std::string CatalogParams;
    double Cpm = 0;  // what a thousand shows are worth

    bool WasLoaded = false;  // its creative is in the cache, and has not failed to play
    bool WasInstalled = false;

    // The id comes from the network and becomes part of a file's name.
    bool HasSafeId() const;
    std::string GetLocalName() const;
    bool IsReady() const { return WasLoaded && !WasInstalled; }

    RECORD(Keyed("external_id", ExternalId), Keyed("app_title", AppTitle), Keyed("app_store_id", AppStoreId),
           Keyed("app_scheme", AppScheme), Keyed("click_url", ClickUrl), Keyed("impression_url", ImpressionUrl),
           Keyed("result_url", ResultUrl), Keyed("creative_text", CreativeText),
           Keyed("creative_button", CreativeButton), Keyed("creative_type", CreativeType),
           Keyed("creative_url", CreativeUrl), Keyed("hasCatalog", HasCatalog), Keyed("catalogParams", CatalogParams),
           Keyed("cpm", Cpm));
};

// The promotion service's answer.
struct CrossPromoResponse {
    std::vector<CrossPromoResponseLine> lines;

    RECORD(lines);
};

}  // namespace game
