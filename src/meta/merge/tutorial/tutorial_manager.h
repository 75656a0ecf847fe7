#pragma once

#include "core/game.h"
#include "meta/merge/tutorial/finger_hint.h"

namespace game {

class EffectHandler;
class UnitInfo;
struct UnitMergeInfo;

// Teaches the board in three saved steps: buy, merge, play. Afterwards it points out a merge to a player who idles.
class TutorialManager : public Component {
public:
    enum Step { BUY_STEP, MERGE_STEP, PLAY_STEP };
    using UnitPair = std::pair<Handle<UnitInfo>, Handle<UnitInfo>>;

    // The first two units that are alike; with a state index, among the units of that state.
    static std::optional<UnitPair> TryGetAnySimilarUnits(const std::vector<UnitMergeInfo>& units,
                                                         std::optional<int> stateIndex = {});

    // Shows the hint of the saved step. True when the play button has to stay locked.
    bool ShowTutorial();
    // Ends the running hint, if any, and goes on to the next step.
    void DisableFinger();
    // The player did something: the reminder goes, and waits anew.
    void HideInfiniteTutorial();
    void StopTutorial(Action callback = {});

private:
    void OnUpdate() override;
    void PlayTapTutorial(const SceneObject& target);
    void PlayMergeTutorial();
    std::optional<UnitPair> ChoosePair() const;
    void Demonstrate(UnitPair pair);

    FingerHint finger;
    float timeForShowTutorial = 0.f;        // seconds of idling before the reminder
    float timeForCheckTutorial = 3.f;       // seconds between searches for a pair
    std::vector<int> tutorialPriorityList;  // state indices
    Handle<SceneObject> spawnButtonFingerTransform;
    Handle<SceneObject> playButtonFingerTransform;
    Handle<EffectHandler> tapEffect;

    Object checkTutorialObjectId;
    float currentTimeWithoutTutorial = 0.f;
    bool isInfinityTutorialShown = false;
    bool isMainTutorialEnded = true;

    AUTHORED(TutorialManager, Component, Inlined(finger), timeForShowTutorial, timeForCheckTutorial,
             tutorialPriorityList, spawnButtonFingerTransform, playButtonFingerTransform, tapEffect);
};

}  // namespace game
