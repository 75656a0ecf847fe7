/*
 * Picks a configuration document, expands it and gives the SDK the path of a file in memory that
 * holds the text. DeliverUsual and Migrate differ in how they choose the document. Both end in
 * Deliver, which overwrites that one file and then raises the event.
 */
#include "platform/services/config_service.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/loop/application.h"
#include "platform/settings/config_document.h"

namespace game {

namespace {

ConfigDocument UsualConfig() {
    const std::filesystem::path& given = Application::Settings().configFile;
    return given.empty() ? ConfigDocument::Shipped("remote.json") : ConfigDocument(given);
}

}  // namespace

ConfigService::ConfigService(const NativeSettings& nativeSettings, const NativeEvents& nativeEvents)
    : settings(nativeSettings), events(nativeEvents), memoryFile(memfd_create("remote_config", MFD_CLOEXEC)) {}

ConfigService::~ConfigService() {
    close(memoryFile);
}

void ConfigService::DeliverUsual() {
    Deliver(UsualConfig().TextToDeliver());
}

void ConfigService::Migrate(std::string_view version) {
    const int segment = ParseInt(Split(version, '.').back()).value_or(0);
    const auto variant = settings.segments.find(segment);
    const ConfigDocument document =
        variant == settings.segments.end() ? UsualConfig() : ConfigDocument::Shipped(variant->second);
    Json json;
    // Without a usable document no event is raised, and the file in memory keeps its earlier text.
    if (!document.Expand(json)) return;
    MergeJson(json, {{"runtime", {{"segment", segment}}}});
    Deliver(DumpJson(json));
}

void ConfigService::Deliver(std::string_view text) {
    const std::string path = fmt::format("/proc/self/fd/{}", memoryFile);
    // The unnamed stream is closed at the end of this statement, so the text is complete before
    // the event announces it.
    std::ofstream(path, std::ios::binary) << text;
    events.Raise(&NativeCallback::onRemoteConfigUpdated, path);
}

}  // namespace game
