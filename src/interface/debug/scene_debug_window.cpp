/*
 * Wires the shared debug controls to stored progress, ad settings and scene loading. Toggles go
 * through Bind, which shows the current setting before it listens for changes, while the number
 * fields are read only when their button is clicked. Subclasses supply the scene to reload and the
 * way coin text is parsed.
 */
#include "interface/debug/scene_debug_window.h"

#include "core/progress/progress_manager.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "interface/debug/console_window.h"
#include "interface/debug/fps_display.h"
#include "meta/merge/merge_manager.h"
#include "meta/museum/storage/super_creature_storage.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/road/custom_generator.h"

namespace game {

void SceneDebugWindow::OnCreate() {
    closeButton->OnClick.Add(this, [this] { isNeedReloadOnClose ? ReloadGameScene() : Hide(); });
    resetPrefs->OnClick.Add(this, &SceneDebugWindow::ResetSavedData);
    addCoinsButton->OnClick.Add(this, &SceneDebugWindow::AddCoins);
    addCSkipTicketsButton->OnClick.Add(this, &SceneDebugWindow::AddSkipTickets);
    consoleButton->OnClick.Add(this, [this] { Instantiate(*consoleWindowTemplate, &Owner()); });

    Bind(*isNeedShowFps, DebugWindowSettings::IsNeedShowFPS(), &DebugWindowSettings::SetIsNeedShowFPS);
    // The toggle says "disable" while the setting says "enabled", so the value is inverted both
    // when shown and when stored.
    Bind(*isNeedDisableAds, !QuorKitController::IsAdsEnabledInDebug(),
         [](bool isOn) { QuorKitController::SetIsAdsEnabledInDebug(!isOn); });
    Bind(*isDataFromQuorKit, QuorKitController::IsFromQuorKit(), [this](bool isOn) {
        QuorKitController::SetIsFromQuorKit(isOn);
        ReloadGameScene();
    });
}

void SceneDebugWindow::Bind(Toggle& toggle, bool value, std::function<void(bool)> set) {
    // Set without notifying, since showing a value must not run its setter: for isDataFromQuorKit
    // that would reload the scene.
    toggle.SetOnWithoutNotify(value);
    toggle.OnValueChanged.Add(this, std::move(set));
}

const std::vector<EvolutionState>& SceneDebugWindow::SavedBranchStates() {
    return CustomGenerator::GetBranch(ProgressManager::EvolutionBranchNumber()).states;
}

void SceneDebugWindow::AddCoins() const {
    // Text that is no number adds 0. A sum that is infinite or NaN is not stored.
    const float total = ProgressManager::CoinsCount() + ParseCoins(addCoinsInputField->Text()).value_or(0.f);
    if (std::isfinite(total)) ProgressManager::SetCoinsCount(total);
}

void SceneDebugWindow::AddSkipTickets() const {
    const std::optional<int> count = ParseInt(addSkipTicketsInputField->Text());
    if (!count) return;
    // The change cannot take away more tickets than there are: with 5 in stock, -8 becomes -5 and
    // leaves 0.
    const int change = Clamp(*count, -ProgressManager::GetSkipTicketsCount(), StoredCount::HIGHEST);
    ProgressManager::AddSkipTicketsCount(change, "debug", /*shouldChangeUi=*/true);
}

void SceneDebugWindow::ResetSavedData() {
    ReloadGameScene();
    // The board would otherwise save itself into the emptied store as it goes.
    if (MergeManager::IsInstanceExist()) MergeManager::Instance().SetShouldSavePrefs(false);
    // The store is wiped after the separate resets, so anything they write to it goes as well.
    SuperCreatureStorage::ClearDictionary();
    ProgressManager::Reset();
    CustomGenerator::Instance()->ResetLevelInfo();
    Store::DeleteAll();
    Hide();
}

}  // namespace game
