/*
 * Keeps one table of texts per language in order of preference and answers each key from the first
 * table that has a text for it. SetUp chooses the languages and AddDownloads records newer files;
 * both end in Reload, which builds all tables afresh. For each language, LoadNewest weighs the
 * shipped file against the recorded download by hash. Downloads that arrive before SetUp are kept
 * and take effect once the languages are known.
 */
#include "publisher/sdk/localization/qk_localization_service.h"

#include <nlohmann/json.hpp>

#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

constexpr std::string_view TEXTS_FOLDER = "texts";
constexpr std::string_view FILE_PREFIX = "quorkit_localization_";
constexpr std::string_view SHIPPED_FOLDERS[] = {"QuorKit/Localizations/", "QuorKit/DefaultLocalizations/"};
constexpr std::string_view FALLBACK_LANGUAGE = "en";

Global<QKLocalizationService> localizationService;

struct LocalizationFile {
    std::string hash;
    Json strings;  // code -> text, or the name of such a map under content/texts/

    RECORD(hash, strings);
};

// In one pass, so that a value which looks like a placeholder stays as it is.
std::string FillPlaceholders(std::string_view text, const QKLocalizationService::Values& values) {
    constexpr size_t PLACEHOLDER_LENGTH = 3;
    std::string filled;
    while (!text.empty()) {
        const bool isBraced = text.size() >= PLACEHOLDER_LENGTH && text[0] == '{' && text[2] == '}';
        // "{1}" gives index 0 and "{5}" gives 4. "{0}" gives -1, which wraps to a huge size_t and
        // fails the bounds check below, as does any other character outside the range.
        const size_t index = isBraced ? static_cast<size_t>(text[1] - '1') : values.size();
        const bool hasValue = index < values.size() && values[index];
        // Without a value only one character is copied, so the scan goes on right behind the
        // brace. With the values "3" and "{1}", the text "{1} of {2}" becomes "3 of {1}".
        filled += hasValue ? *values[index] : text.substr(0, 1);
        text.remove_prefix(hasValue ? PLACEHOLDER_LENGTH : 1);
    }
    return filled;
}

}  // namespace

QKLocalizationService& QKLocalizationService::Instance() {
    return *localizationService;
}

void QKLocalizationService::SetUp(QuorKitLanguage language) {
    if (language == QuorKitLanguage::Unknown) {
        languages = QKBridgeManager::PrioritizedLanguages();
    } else {
        languages = {std::string(LanguageCode(language))};
    }
    // English goes last, as the fallback for keys that the other languages lack. The count keeps
    // it from being loaded twice when it is already among them.
    if (std::ranges::count(languages, FALLBACK_LANGUAGE) == 0) languages.emplace_back(FALLBACK_LANGUAGE);
    Reload();
}

void QKLocalizationService::AddDownloads(std::string_view filesJson) {
    using Paths = std::vector<std::string>;
    for (const std::string& path : FromJson<Paths>(filesJson).value_or(Paths())) {
        // The stem of "quorkit_localization_en_ab12.json" loses the prefix and splits into "en"
        // and "ab12".
        const std::string name = std::filesystem::path(path).stem();
        if (!name.starts_with(FILE_PREFIX)) continue;
        const auto parts = Split(std::string_view(name).substr(FILE_PREFIX.size()), '_');
        // Names with more or fewer parts are skipped. A later path for the same language replaces
        // the earlier one.
        if (parts.size() == 2) downloads[std::string(parts[0])] = {std::string(parts[1]), path};
    }
    Reload();
}

std::string QKLocalizationService::GetLocalizedString(std::string_view key, const Values& values) const {
    for (const Localization& localization : localizations) {
        const auto text = localization.strings.find(key);
        // An empty text counts as missing, so the search moves on to the next language.
        if (text != localization.strings.end() && !text->second.empty()) return FillPlaceholders(text->second, values);
    }
    QuorKitDebug::LogWarning(fmt::format("[QKLocalizationService] Key '{}' not found. Returning code.", key));
    return std::string(key);
}

auto QKLocalizationService::Parse(std::string_view json, const std::string& language) -> std::optional<Localization> {
    std::optional<LocalizationFile> file = FromJson<LocalizationFile>(json);
    if (!file) return std::nullopt;
    // The strings may be given as the name of another resource, which is then read in place of
    // that name. If no such resource is found, the value stays a string and the object check below
    // rejects the file.
    if (file->strings.is_string()) {
        const ResourceFile* source = Resources::Find(TEXTS_FOLDER, file->strings.get<std::string>());
        if (source) source->ReadJson(file->strings);
    }
    if (!file->strings.is_object()) return std::nullopt;

    Localization localization{language, file->hash, {}};
    for (const auto& entry : file->strings.items()) {
        // Entries that are not strings are dropped one by one, without rejecting the rest of the
        // file.
        if (entry.value().is_string()) localization.strings[entry.key()] = entry.value().get<std::string>();
    }
    return localization;
}

auto QKLocalizationService::LoadShipped(const std::string& language) -> std::optional<Localization> {
    for (const std::string_view folder : SHIPPED_FOLDERS) {
        const ResourceFile* file = Resources::Find(TEXTS_FOLDER, fmt::format("{}{}{}", folder, FILE_PREFIX, language));
        // The first folder that has the file decides: if it cannot be parsed, the next folder is
        // not tried.
        if (file) return Parse(file->ReadBytes(".json").value_or(""), language);
    }
    return std::nullopt;
}

auto QKLocalizationService::LoadNewest(const std::string& language) const -> std::optional<Localization> {
    std::optional<Localization> shipped = LoadShipped(language);
    const auto download = downloads.find(language);
    // The shipped hash comes from inside the file and the download's from its name. When they
    // agree, the texts are taken to be the same and the download is not read.
    if (download == downloads.end() || (shipped && shipped->hash == download->second.hash)) return shipped;

    std::optional<Localization> newer = Parse(ReadWholeFile(download->second.path).value_or(""), language);
    if (!newer) QuorKitDebug::LogError("[QKLocalizationService] Cannot read " + download->second.path);
    // An unreadable download falls back to the shipped texts, which may themselves be absent.
    return newer ? newer : shipped;
}

void QKLocalizationService::Reload() {
    localizations.clear();
    Json summary = Json::object();
    for (const std::string& language : languages) {
        std::optional<Localization> localization = LoadNewest(language);
        // A language without any file gets no table, and the others keep their order.
        if (!localization) continue;
        // Must come before the move below, which empties the localization.
        summary[language] = localization->hash;
        localizations.push_back(std::move(*localization));
    }
    QKBridgeManager::TrackEvent({.name = "qk_localization_vireo", .extra1 = DumpJson(summary)});
}

}  // namespace game
