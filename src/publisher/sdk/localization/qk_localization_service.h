#pragma once

#include <array>

#include "core/game.h"
#include "publisher/sdk/localization/quor_kit_language.h"
#include "publisher/sdk/localization/text_value.h"

namespace game {

// The texts of the player's languages, best first. They ship under content/texts/, and the native part may bring
// newer ones.
class QKLocalizationService {
public:
    using Values = std::array<TextValue, 5>;

    static QKLocalizationService& Instance();

    // Loads that language and English; for Unknown, the languages that the device prefers.
    void SetUp(QuorKitLanguage language);
    // Takes a JSON list of the paths of files named quorkit_localization_<language>_<hash>.json.
    void AddDownloads(std::string_view filesJson);

    // The first text that is not empty, with the values in place of {1} to {5}; the key itself when there is none.
    std::string GetLocalizedString(std::string_view key, const Values& values) const;

private:
    struct Localization {
        std::string language;
        std::string hash;
        std::map<std::string, std::string, std::less<>> strings;
    };
    struct Download {
        std::string hash;
        std::string path;
    };

    static std::optional<Localization> Parse(std::string_view json, const std::string& language);
    static std::optional<Localization> LoadShipped(const std::string& language);
    std::optional<Localization> LoadNewest(const std::string& language) const;
    void Reload();

    std::vector<std::string> languages;
    std::map<std::string, Download> downloads;  // by language
    std::vector<Localization> localizations;
};

}  // namespace game
