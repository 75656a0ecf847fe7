/*
 * Offers the application version and numbered variants of it in a dropdown, and requests a
 * configuration migration to the chosen one. The button then resets the level info and reloads the
 * scene.
 */
#include "interface/debug/change_config_version.h"

#include "engine/loop/application.h"
#include "engine/ui/ui.h"
#include "interface/debug/base_debug_window.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(ChangeConfigVersion);

void ChangeConfigVersion::OnCreate() {
    configVersions.emplace_back(Application::Version());
    // With version 2.5 and an amount of 4 the list is 2.5, 2.5.1, 2.5.2 and 2.5.3.
    for (int i = 1; i < amountOfVersion; ++i) configVersions.push_back(fmt::format("{}.{}", Application::Version(), i));
    versionDropdown->SetOptions(configVersions);
    const auto current = std::ranges::find(configVersions, QuorKitController::QuorKitVersion());
    // A current version outside the list leaves the dropdown as it is.
    if (current != configVersions.end()) versionDropdown->SetValue(static_cast<int>(current - configVersions.begin()));
    changeVersionButton->OnClick.Add(this, &ChangeConfigVersion::ChangeVersion);
}

void ChangeConfigVersion::ChangeVersion() const {
    // The dropdown was filled from configVersions, so its value indexes that list directly.
    QuorKitController::RequestConfigMigration(configVersions[versionDropdown->Value()]);
    CustomGenerator::Instance()->ResetLevelInfo();
    Scenes::Load(BaseDebugWindow::SAMPLE_SCENE_NAME);
}

}  // namespace game
