#include "platform/settings/native_settings.h"

#include <nlohmann/json.hpp>

#include "engine/loop/application.h"
#include "platform/settings/config_document.h"

namespace game {

namespace {

void ReadSettingsOver(NativeSettings& settings, const ConfigDocument& document) {
    ReadContext context{.origin = document.Name()};
    // A document that does not expand leaves the settings as the earlier layers made them.
    if (Json json; document.Expand(json)) ReadValue(settings, Reader(json, context));
}

}  // namespace

NativeSettings NativeSettings::Load() {
    NativeSettings settings;
    ReadSettingsOver(settings, ConfigDocument::Shipped("native.json"));
    const std::filesystem::path& given = Application::Settings().nativeFile;
    if (!given.empty()) ReadSettingsOver(settings, ConfigDocument(given));
    return settings;
}

}  // namespace game
