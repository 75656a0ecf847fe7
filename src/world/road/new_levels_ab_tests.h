/*
 * Answers yes-or-no questions about level features from one cached record. The getters go through
 * LevelsAbTestsInfo(), which fills the record on the first call, so they cannot be const, and
 * whichever is called first fixes the answers of the others.
 */
#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace game {

// The remote switches of the newer chunk components. They are read once for the life of the scene.
class NewLevelsAbTests : public Singleton<NewLevelsAbTests> {
public:
    struct NewLevelsAbTestsInfo {
        bool isNewHuntersComponentAvailable = false;
        bool isNewGenerationComponentAvailable = false;
        bool isHealthBarComponentAvailable = false;
        bool isNewCreaturesComponentAvailable = false;
        bool isDifferenceCreatureScaleComponent = false;
        bool isDifferenceCreatesAvailable = false;

        RECORD(isNewHuntersComponentAvailable, isNewGenerationComponentAvailable, isHealthBarComponentAvailable,
               isNewCreaturesComponentAvailable, isDifferenceCreatureScaleComponent, isDifferenceCreatesAvailable);
    };

    bool IsNewHuntersComponentAvailable() { return LevelsAbTestsInfo().isNewHuntersComponentAvailable; }
    bool IsNewGenerationComponentAvailable() { return LevelsAbTestsInfo().isNewGenerationComponentAvailable; }
    bool IsHealthBarComponentAvailable() { return LevelsAbTestsInfo().isHealthBarComponentAvailable; }
    bool IsNewCreaturesComponentAvailable() { return LevelsAbTestsInfo().isNewCreaturesComponentAvailable; }
    bool IsDifferenceCreatureScaleComponent() { return LevelsAbTestsInfo().isDifferenceCreatureScaleComponent; }
    bool IsDifferenceCreatesAvailable() { return LevelsAbTestsInfo().isDifferenceCreatesAvailable; }

private:
    // The reference points into newLevelsAbTestsInfo, so it must not outlive this object.
    const NewLevelsAbTestsInfo& LevelsAbTestsInfo();

    NewLevelsAbTestsInfo editorAbTestsInfo;  // when the remote configuration has none
    // Empty until the first getter call. The optional tells "not read yet" from a record whose
    // switches are all false.
    std::optional<NewLevelsAbTestsInfo> newLevelsAbTestsInfo;

    AUTHORED(NewLevelsAbTests, Component, editorAbTestsInfo);
};

}  // namespace game
