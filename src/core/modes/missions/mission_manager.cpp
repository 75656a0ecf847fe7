/*
 * Picks a mission for a new chunk, announces it and asks for its creature after set delays, then
 * pays once that creature is eaten. Initialize selects and HandleMission sets the timers; the
 * eaten event starts a reward flight, and the reward is given when the flight ends.
 * selectedMission links these steps and points into stageToMissions, so that map must stay
 * unchanged while a mission runs. The end of a level or the making of a new one cancels what is
 * still waiting.
 */
#include "core/modes/missions/mission_manager.h"

#include <set>

#include "core/config/ab_test_controller.h"
#include "core/diagnostics/custom_debug.h"
#include "core/extensions/lists.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/progress_manager.h"
#include "core/progress/value_bar_index.h"
#include "engine/tween/tweens.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "world/chunks/components/mission_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(MissionManager);

namespace {

// A mission that was offered but not completed goes before fresh ones, even if it stands later in
// the list: with a fresh first and a used second, the second is returned. The result is null when
// all are completed.
const Mission* NextOpenMission(const std::vector<Mission>& missions) {
    const Mission* fresh = nullptr;
    for (const Mission& mission : missions) {
        if (mission.IsCompleted()) continue;
        if (mission.IsUsed()) return &mission;
        if (!fresh) fresh = &mission;
    }
    return fresh;
}

}  // namespace

void MissionManager::OnCreate() {
    LevelManager::OnLevelEnded.Add(this, &MissionManager::DropPendingMission);
    LevelManager::OnLevelCreated.Add(this, &MissionManager::DropPendingMission);
}

void MissionManager::Validate(Faults& faults) const {
    std::set<std::string_view> keys;
    for (const auto& [stage, list] : stageToMissions) {
        faults.Require(!list.missions.empty(), Format("{0} lists no mission", EnumName(stage)));
        for (const Mission& mission : list.missions) {
            const std::string& key = mission.descriptionKey;
            // The key is the stem of the saved flags, so two missions sharing one would also share
            // their progress. The insert fails on a repeat, across stages too.
            faults.Require(!key.empty() && keys.insert(key).second,
                           Format("the mission key \"{0}\" is not unique", key));
            faults.Require(
                mission.type == Mission::MissionType::Eat && mission.specialCreatureTemplate && mission.sprite,
                Format("the mission \"{0}\" needs the type Eat, a creature and a sprite", key));
        }
    }
}

void MissionManager::Initialize(CreatureChunk& chunk) {
    // Cleared first, so a chunk that gets no mission does not keep the one before.
    selectedMission = nullptr;
    if (!IsMissionAvailable(chunk.EvolutionStage()) || chunk.GetChunkType() == ChunkType::Bonus) return;
    selectedMission = TryGetMission(chunk.EvolutionStage());
    if (selectedMission) HandleMission(*selectedMission, chunk);
}

bool MissionManager::IsMissionAvailable(EvolutionState stage) const {
    if (!AbTestController::IsMissionsLogicActive()) return false;
    // Replaying a completed stage, where branches are not available, lifts the level number
    // condition. With missions from level 5 on, level 3 passes just as a replay.
    const bool isReplay =
        !AbTestController::IsBranchesAvailable() && EvolutionStateManager::Instance().IsEvolutionStateCompleted(stage);
    if (!isReplay && LevelManager::CurrentLevelNumber() < AbTestController::LevelNumberForMissions()) return false;
    const CreatureChunk* chunk = BonusLevelController::Instance().Chunk();
    return chunk && chunk->GetChunkType() == ChunkType::Game;
}

const Mission* MissionManager::TryGetMission(EvolutionState stage) const {
    const MissionList* list = Extensions::ValueOrNone(stageToMissions, stage);
    if (!list || list->missions.empty()) return nullptr;

    const Mission* chosen = NextOpenMission(list->missions);
    // Once all are completed, the flags of this stage are cleared and its list starts over from
    // the first mission.
    if (!chosen) {
        for (const Mission& mission : list->missions) {
            mission.SetIsCompleted(false);
            mission.SetIsUsed(false);
        }
        chosen = &list->missions.front();
    }
    // Saved at the moment of choosing, so an unfinished mission is the one offered next time. A
    // call therefore has a lasting effect, although the method is const.
    chosen->SetIsUsed(true);
    return chosen;
}

void MissionManager::HandleMission(const Mission& mission, CreatureChunk& chunk) {
    const auto* rules = chunk.GetChunkComponent<MissionComponent>();
    if (!rules) return;
    selectedMission = &mission;
    mission.SetIsCompleted(false);
    Tweens::After(this, showAnnounceUiDelay, [&mission] { OnNeedShowUi.Raise(mission.GetView(), mission); });

    if (mission.type == Mission::MissionType::Eat) {
        // The chunk's own time takes the place of the mission's delay when it is set to override
        // it.
        const float delay = rules->isOverridingMissionTime ? rules->missionTime : mission.spawnSpecialCreatureDelay;
        Tweens::After(this, delay, [this, &mission] {
            OnNeedSpawnCreature.Raise(mission);
            // Listening starts only with the spawn request, so nothing eaten before it can
            // complete the mission.
            EnemySpawner::OnSpecialCreatureEaten.Add(this, &MissionManager::EnemySpawner_OnSpecialCreatureEaten);
        });
    } else {
        CustomDebug::LogError(Format("Mission type {0} is not implemented", EnumName(mission.type)));
    }
    chunk.MissionHandled();
}

// The timers were started with this object as their owner, so one call stops the announcement, the
// spawn and the hiding of the bar. Initialize has to run after the level's creation event, or its
// new timers would be dropped here.
void MissionManager::DropPendingMission() {
    Tweens::Kill(this);
    EnemySpawner::OnSpecialCreatureEaten.Remove(this);
}

void MissionManager::EnemySpawner_OnSpecialCreatureEaten(Vector3 position) {
    // Unsubscribing first means that one creature completes the mission, even if more are on the
    // scene.
    EnemySpawner::OnSpecialCreatureEaten.Remove(this);
    FlyReward(position, selectedMission->Reward());
    OnNeedShowUi.Raise(selectedMission->GetView(Mission::ViewModel::State::ShowCompletion), *selectedMission);
}

void MissionManager::FlyReward(Vector3 position, int reward) {
    const int bar = Mission::PaysCoins() ? COINS_BAR_INDEX : DNK_BAR_INDEX;
    // Read before the flight, because the bar counts up from this amount while the reward itself
    // is paid at the end.
    const float held =
        Mission::PaysCoins() ? ProgressManager::CoinsCount() : static_cast<float>(ProgressManager::DnkCount());
    const auto pay = WhileAlive([this, bar, reward] {
        CompleteMission(reward);
        OnFlightComplete.Raise();
        HideBarLater(bar);
    });
    WindowManager& windows = WindowManager::Instance();
    windows.ShowValueBar(bar, barYOffset);
    windows.StartValueCollectedAnimation(position, static_cast<float>(reward),
                                         {.animationEnded = pay, .onEndFly = windows.CountUp(bar, held)},
                                         {.valueBarIndex = bar,
                                          .zOffset = WindowManager::FLIGHT_DEPTH,
                                          .isNeedDisableInput = false,
                                          .canSpeedUpOnTouch = false});
}

void MissionManager::HideBarLater(int barIndex) {
    Tweens::After(this, delayToHideDnaBar, [barIndex] {
        // After the level has ended the bar is left as it is.
        if (!LevelManager::Instance().level->IsLevelEnded()) WindowManager::Instance().HideValueBar(barIndex, false);
    });
}

void MissionManager::CompleteMission(int reward) {
    GiveReward(reward);
    // This count is separate from the missions' flags, so it keeps its value when TryGetMission
    // starts a list over.
    COMPLETED_MISSIONS_COUNT_KEY.Set(CompletedMissionsCount() + 1);
    // A new chunk may have cleared the selection during the flight. The reward is still paid then,
    // but no mission is marked.
    if (selectedMission) selectedMission->SetIsCompleted(true);
}

void MissionManager::GiveReward(int reward) {
    if (Mission::PaysCoins())
        return ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + static_cast<float>(reward));
    ProgressManager::AddDnk(reward);
}

}  // namespace game
