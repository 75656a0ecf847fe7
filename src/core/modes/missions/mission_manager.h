#pragma once

#include "core/game.h"
#include "core/modes/missions/mission.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"

namespace game {

class CreatureChunk;

// Offers a stage's missions one by one, across levels: announces one, has its creature spawned, and pays for it.
// The missions that it hands out live as long as it does.
class MissionManager : public Singleton<MissionManager> {
public:
    static inline Event<const Mission::ViewModel&, const Mission&> OnNeedShowUi;
    static inline Event<> OnFlightComplete;  // the reward has reached its bar
    Event<const Mission&> OnNeedSpawnCreature;

    // At the player's first move in a level.
    void Initialize(CreatureChunk& chunk);
    bool IsMissionAvailable(EvolutionState stage) const;
    // The one left unfinished, or else the next; when all are done the list starts over. It is marked as offered.
    const Mission* TryGetMission(EvolutionState stage) const;
    void HandleMission(const Mission& mission, CreatureChunk& chunk);
    void CompleteMission(int reward);
    void LevelCompleted() { DropPendingMission(); }
    static void GiveReward(int reward);

    const Mission* SelectedMission() const { return selectedMission; }
    static int CompletedMissionsCount() { return COMPLETED_MISSIONS_COUNT_KEY.Get(); }

    void Validate(Faults& faults) const override;

private:
    static constexpr StoredCount COMPLETED_MISSIONS_COUNT_KEY{"completed_missions_count"};

    void OnCreate() override;
    // Nothing is announced or spawned into the next level.
    void DropPendingMission();
    void EnemySpawner_OnSpecialCreatureEaten(Vector3 position);
    void FlyReward(Vector3 position, int reward);
    void HideBarLater(int barIndex);

    float showAnnounceUiDelay = 0.f;  // seconds
    float delayToHideDnaBar = 0.f;
    float barYOffset = 0.f;
    StageToMissions stageToMissions;

    const Mission* selectedMission = nullptr;

    AUTHORED(MissionManager, Component, showAnnounceUiDelay, delayToHideDnaBar, barYOffset, stageToMissions);
};

}  // namespace game
