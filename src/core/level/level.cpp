/*
 * Runs a level from the first push of the stick to its exit. Stick input starts it and steers the
 * player, while eaten creatures and farm land raise creaturesConsumed towards the chunk's goal. A
 * death does not end the level: it resets the count, shows a fading screen and rebuilds the world
 * at the start beneath it. Winning goes through CompleteLevel, which ends the level before leaving
 * it, as BaseLevel ignores an exit that comes first.
 */
#include "core/level/level.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/config/remote_config_helper.h"
#include "core/extensions/vectors.h"
#include "core/level/level_manager.h"
#include "core/level/systems/check_complete_level_component_system.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/modes/missions/mission_manager.h"
#include "core/progress/progress_manager.h"
#include "creatures/contacts/player_collisions_component_system.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "interface/debug/debug_window.h"
#include "interface/hud/fades/death_window.h"
#include "interface/hud/game/game_window.h"
#include "interface/hud/world/base_score_canvas.h"
#include "interface/windows/window_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/controllers/farming/farm_land_controller.h"
#include "world/spawning/enemy_spawner.h"
#include "world/terrain/terrain_generator.h"

namespace game {

REGISTER(Level);

void Level::OnCreate() {
    EnemyCreature::OnNeedUpdateScore.Add(this, &Level::UpdateScore);
    EnemyCreature::OnEnemyDestroyed.Add(this, &Level::EnemyCreatureOnOnEnemyDestroyed);
    FarmLandController::OnFinalStateReached.Add(this, &Level::UpdateScore);
    DebugWindow::OnDebugWindowClosed.Add(this, &Level::DebugWindow_OnDebugWindowClosed);
}

void Level::Validate(Faults& faults) const {
    faults.Require(fieldTemplate && defaultLightTemplate && defaultPlayerPosition,
                   "a level needs its occlusion field, light and position provider");
    faults.Require(scoreCanvasTemplate && infiniteGameScoreCanvas && coinsScoreCanvasTemplate,
                   "a level needs its three score canvases");
    faults.Require(defaultCameraFovMultiplier > 0.f, "defaultCameraFovMultiplier must be above 0");
    // IsFinishing and PreCompleteLevel use this system without a null check, so they depend on
    // this rule.
    faults.Require(GetLevelSystem<CheckCompleteLevelComponentSystem>(),
                   "a level without the completion system never ends");
    faults.Require(GetLevelSystem<PlayerCollisionsComponentSystem>(),
                   "a level without the contact system lets nothing be eaten");
}

CreatureChunk* Level::CurrentCreatureChunk() const {
    return chunk;
}

Player* Level::GetPlayer() const {
    return player;
}

BaseScoreCanvas* Level::ScoreCanvas() const {
    return scoreCanvas;
}

void Level::OnUpdate() {
    if (!playerCreature) return;
    if (chunk->IsNeedShowHunterPointer()) PointAtNearestHunter();
    for (const Handle<BaseLevelComponentSystem>& system : levelComponentSystems) system->UpdateLevelComponent();
    // The player also takes its idle step each frame (a dasher pushes on). The keys reach it through the stick's
    // channel alone, which lets them through only where a finger could take the stick.
    MovePlayer(ZERO);
}

void Level::PointAtNearestHunter() const {
    const Vector3 position = playerCreature->Owner().Position();
    const EnemyCreature* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Handle<EnemyCreature>& hunter : EnemySpawner::Instance().AllHuntersOnSceneNotCleaned()) {
        // The list may still hold handles to hunters that are gone.
        if (!hunter) continue;
        const float distance = Distance(Extensions::OnGround(hunter->Owner().Position()), position);
        if (distance >= nearestDistance) continue;
        nearest = hunter;
        nearestDistance = distance;
    }
    // With no hunter left nothing is raised, so listeners get no update in that frame.
    if (!nearest) return;
    OnClosestEnemyUpdated.Raise(Extensions::OnGround(position), Extensions::OnGround(nearest->Owner().Position()),
                                nearest->UiIcon(), nearest->UiArrowIcon());
}

void Level::GameWindow_OnJoystick(Vector2 direction) {
    // A centred stick does not start the level, but its zero is still passed on below, so the
    // creature learns that the push has ended.
    if (Length(direction) > 0.f) StartUnlessBegun();
    MovePlayer({direction.x, 0.f, direction.y});
}

void Level::StartUnlessBegun() {
    if (!IsLevelStarted() && !IsLevelEnded()) StartLevel(true, baseLevelInfo.isNeedSendEvent);
}

void Level::StartLevel(bool isNeedInvokeEvent, bool isNeedTrackEvent) {
    BaseLevel::StartLevel(isNeedInvokeEvent, isNeedTrackEvent);
    // Runs on each call, even when the base class ignores the start as out of turn.
    player->SetInvisible(*this, false);
}

void Level::MovePlayer(Vector3 movement) {
    if (!playerCreature) return;
    playerCreature->ChangeDirection(movement);
    TryInitializeMissions(movement);
}

void Level::PlacePlayer(Vector3 position) {
    playerCreature->Owner().SetPosition(position);
    playerCreature->InitializePositionAndForwardRotation();
}

void Level::TryInitializeMissions(Vector3 movement) {
    // OnUpdate sends a zero step each frame, so the length test keeps missions waiting for the
    // first real move. Respawn leaves hasMoved set, so a retry does not initialise them again.
    if (hasMoved || Approximately(Length(movement), 0.f)) return;
    hasMoved = true;
    MissionManager::Instance().Initialize(*chunk);
}

void Level::UpdateScore(int value) {
    // Eating leaves the count alone in a bonus level, where
    // BonusLevelController_OnBonusLevelTimeEnd sets it instead.
    if (!scoreCanvas || IsBonus()) return;
    creaturesConsumed += value;
    // The value is an addition, not a total: at 9 of 10, adding 3 gives 10. An infinite level has
    // no goal to stop at and counts on.
    if (!isInfinite) creaturesConsumed = Clamp(creaturesConsumed, 0, chunk->CreaturesEatenForWin());
    scoreCanvas->SetScore(creaturesConsumed, false);
    LogEatingSteps();
    OnScoreChanged.Raise(creaturesConsumed);
}

void Level::LogEatingSteps() const {
    const int levelNumber = LevelManager::CurrentLevelNumber();
    if (levelNumber == 2) TutorialLogsManager::LogTutorialEvent(TutorialNames::SECOND_LEVEL_FIRST_FOOD);
    if (levelNumber != 1) return;
    if (creaturesConsumed == 1) TutorialLogsManager::LogTutorialEvent(TutorialNames::FIRST_FOOD);
    if (creaturesConsumed == 5) TutorialLogsManager::LogTutorialEvent(TutorialNames::HALF_LEVEL);
    if (creaturesConsumed == 10) TutorialLogsManager::LogTutorialEvent(TutorialNames::LAST_FOOD);
}

void Level::DebugWindow_OnDebugWindowClosed(int overrideCount) {
    constexpr int NO_OVERRIDE = -1;
    if (overrideCount == NO_OVERRIDE || !scoreCanvas) return;
    scoreCanvas->SetMaxScore(overrideCount);
    chunk->SetOverridenCreaturesEatenForWin(overrideCount);
    // Adds the whole new goal, so in a level with a goal the clamp lands on it: a count of 3 and
    // an override of 20 make 23, cut to 20, which completes the level. The chunk therefore has to
    // get its new goal first.
    UpdateScore(overrideCount);
}

void Level::EnemyCreatureOnOnEnemyDestroyed(EnemyCreature& creature) {
    if (!creature.ShouldSpawnChest() || !playerCreature) return;
    const RewardType chest = creature.GetRewardType();
    QuorKitController::TrackEvent(CHEST_GOT, static_cast<int>(chest), 0, "", "");
    // The chest is booked right away without moving the value bar. The animation below then starts
    // from the old count and adds the 1.
    const int heldBefore = ProgressManager::AddChestsWithoutValueBarUpdates(chest, 1);

    const Vector3 eye = CameraController::Instance().GetCamera().Owner().Position();
    // Lies on the line from the camera to the creature but at a fixed distance: for a creature 30
    // away and a setting of 5, the flight starts 5 from the camera. It so appears over the
    // creature however far off that is.
    const Vector3 start = eye + Normalized(creature.Owner().Position() - eye) * distanceFromCameraForValueFly;
    WindowManager& windows = WindowManager::Instance();
    windows.Start3DValueAnimation(static_cast<float>(heldBefore), 1.f, WindowManager::GetChestValueBarIndex(chest),
                                  start, 0.f, {}, false);
}

void Level::BonusLevelController_OnBonusLevelTimeEnd() {
    BonusLevelController::OnBonusLevelEnd.Remove(this);
    // Running out of time counts as reaching the goal, which makes IsCompleted() true.
    creaturesConsumed = chunk->CreaturesEatenForWin();
}

bool Level::IsCompleted() const {
    return !isInfinite && creaturesConsumed >= chunk->CreaturesEatenForWin();
}

bool Level::IsFinishing() const {
    // An infinite level is never completed by its count, so the completion system is asked as
    // well.
    return IsCompleted() || GetLevelSystem<CheckCompleteLevelComponentSystem>()->IsLevelEnded();
}

void Level::PreCompleteLevel() {
    // BaseLevel::EndLevel ignores a level that has not started, so one completed before any input
    // is started here first.
    StartUnlessBegun();
    GetLevelSystem<CheckCompleteLevelComponentSystem>()->PreCompleteLevel();
}

void Level::CompleteLevel() {
    // From here on, the end of the bonus time no longer touches the count.
    BonusLevelController::OnBonusLevelEnd.Remove(this);
    MissionManager::Instance().LevelCompleted();
    EndLevel(true, CoinsForWin(), false, true);
    ExitLevel(true, false);
}

float Level::CoinsForWin() const {
    // The sources are tried in order: a configured unit price, then the coins of a bonus level,
    // then the earned coins. The last pays at least 1, so 0.4 earned becomes 1.
    if (const UnitPrice* unit = RemoteConfigHelper::TryGetCurrentUnitPrice()) return unit->LevelReward();
    if (IsBonus()) return static_cast<float>(BonusLevelController::Instance().CoinsCount());
    return std::max(earnedCoinsCount, 1.f);
}

void Level::ExitLevel(bool isNeedShowEndWindow, bool isWithDelay) {
    scoreCanvas->Hide(false);
    // The stick stops steering the player and can no longer start the level, even if the base
    // class ignores this exit.
    GameWindow::OnJoystick.Remove(this);
    BaseLevel::ExitLevel(isNeedShowEndWindow, isWithDelay);
}

void Level::RestartPlayer() {
    // While the screen fades in, the player is already dead and waiting for Respawn, so further
    // deaths are not counted.
    if (!IsLevelActive() || IsFinishing() || death == Death::FadingIn) return;
    creaturesConsumed = 0;
    OnScoreReset.Raise();
    AudioManager::Play(SoundType::PlayerDeath, ConstantSoundType::PlayerDeath);
    if (death == Death::None) return ShowDeathScreen();
    // The old screen is still fading out, so the new death is only noted here. DeathScreenClosed
    // then shows the next screen: None, FadingIn, FadingOut, FadingOutAndDeadAgain, and FadingIn
    // again.
    death = Death::FadingOutAndDeadAgain;
}

void Level::ShowDeathScreen() {
    death = Death::FadingIn;
    auto info = std::make_shared<DeathWindowInfo>();
    info->fadingInCallback = WhileAlive([this] { Respawn(); });
    // The zero delay hands the closing step to the tweens instead of running it inside the
    // window's own callback, since it may show the same window again.
    info->onHided = WhileAlive([this](bool) { Tweens::After(this, 0.f, [this] { DeathScreenClosed(); }); });
    WindowManager::Instance().ShowWindow(WindowType::DeathScreen, info);
}

void Level::DeathScreenClosed() {
    // The state is reset before ShowDeathScreen sets FadingIn. Resetting it afterwards would wipe
    // out the new death.
    if (std::exchange(death, Death::None) == Death::FadingOutAndDeadAgain) ShowDeathScreen();
}

void Level::Respawn() {
    // Set before the early return, so even when nothing is rebuilt the state leaves FadingIn,
    // during which RestartPlayer ignores deaths.
    death = Death::FadingOut;
    if (!playerCreature || IsFinishing()) return;
    TrackRetry();
    RebuildWorldAtStart();
    scoreCanvas->SetScore(0, false);
    CameraController::Instance().SnapToPlayer(false);

    player->ShowDamageEffect();
    playerCreature->ResetAnimation();
    playerCreature->ResetHealthBar();
    player->ChangeMovementState(true);
    // Comes last, so listeners find the world rebuilt and the player in place. FloatingJoystick
    // lets go of the finger on it, and the player needs a new press to steer.
    OnRestart.Raise();
}

// A retry is reported as a failed level followed by a new start of the same level number, with the
// interstitial requested in between.
void Level::TrackRetry() const {
    const int levelNumber = LevelManager::CurrentLevelNumber();
    QuorKitController::TrackLevelFailed(levelNumber, chunk->ChunkNameForAnalytic());
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_LEVEL_FAILED);
    QuorKitController::TrackLevelStarted(levelNumber, true, LevelManager::StartTagOf(*chunk));
}

void Level::RebuildWorldAtStart() {
    TerrainGenerator& terrainGenerator = TerrainGenerator::Instance();
    EnemySpawner& enemySpawner = EnemySpawner::Instance();
    // The order counts: the old enemies and terrain are switched off before an empty point is
    // sought, and the player stands on it before the map and then the enemies are updated.
    enemySpawner.ToggleOffAllAreas();
    terrainGenerator.ToggleOffAll();
    terrainGenerator.ClearPregenerated();
    PlacePlayer(terrainGenerator.GetClosestEmptyPoint(ZERO));
    terrainGenerator.ForceUpdateMap();
    enemySpawner.ForceUpdate();
}

}  // namespace game
