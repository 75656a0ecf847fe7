#include "platform/settings/native_settings.h"

#include <nlohmann/json.hpp>

#include "engine/loop/application.h"
#include "platform/settings/config_document.h"

namespace game {

NativeSettings NativeSettings::Load() {
    const std::filesystem::path& given = Application::Settings().nativeFile;
    const ConfigDocument document = given.empty() ? ConfigDocument::Shipped("native.json") : ConfigDocument(given);
    NativeSettings settings;
    ReadContext context{.origin = document.Name()};
    if (Json json; document.Expand(json)) ReadValue(settings, Reader(json, context));
    return settings;
}

}  // namespace game
