/*
 * Passes a step through three checks, the level limit, the steps seen in memory and the stored
 * key, before it is reported and stored.
 */
#include "publisher/facade/tutorial_logs_manager.h"

#include <set>

#include "core/progress/progress_manager.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

namespace {
Global<std::set<std::string, std::less<>>> completedEvents;
}

void TutorialLogsManager::LogTutorialEvent(std::string_view stepName) {
    // With a limit of 4, a last completed level of 3 still reports and 4 no longer does.
    if (ProgressManager::SummaryLastCompletedLevel() >= MAX_LEVEL_NUMBER_FOR_TUTORIAL) return;
    if (completedEvents->contains(stepName)) return;
    // Noted before storage is asked, so a step stored earlier is looked up there just once.
    completedEvents->emplace(stepName);
    if (CustomPrefs::HasKey(stepName)) return;
    QuorKitController::TrackTutorialStep(TUTORIAL_NAME, stepName);
    CustomPrefs::SetInt(stepName, 0);
}

}  // namespace game
