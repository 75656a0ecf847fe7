/*
 * Parses the remote switches on first use, with the authored values as fallback, and answers from
 * that cached copy ever after.
 */
#include "world/road/new_levels_ab_tests.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"

namespace game {

REGISTER(NewLevelsAbTests);

const NewLevelsAbTests::NewLevelsAbTestsInfo& NewLevelsAbTests::LevelsAbTestsInfo() {
    if (!newLevelsAbTestsInfo) {
        newLevelsAbTestsInfo = JsonHelper::GetFromJson(AbTestController::NewLevelsAbTests(), editorAbTestsInfo);
    }
    return *newLevelsAbTestsInfo;
}

}  // namespace game
