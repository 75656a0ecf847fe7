// How a Level builds the world around its player, and takes it down again.
#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/camera/scaling/camera_scaler.h"
#include "core/config/ab_test_controller.h"
#include "core/extensions/vectors.h"
#include "core/fog/fog_controller.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/level/player_position_system.h"
#include "core/level/systems/base_level_component_system.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/player/player.h"
#include "engine/render/light.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"
#include "interface/hud/world/base_score_canvas.h"
#include "interface/hud/world/coins_score_canvas.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/chunks/components/audio_stage_rewrite_chunk_component.h"
#include "world/chunks/components/enable_camera_depth_chunk_component.h"
#include "world/chunks/components/on_bonus_level_component.h"
#include "world/chunks/components/terrain_generation_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/controllers/farming/animatable_player.h"
#include "world/keys/chest_key_spawner.h"
#include "world/spawning/enemy_spawner.h"
#include "world/terrain/terrain_generator.h"
#include "world/visibility/occlusion_field.h"

namespace game {

// The order matters. The player comes first because the canvas, the field, the terrain and the
// spawners are built on it, and the systems come last because they are given the finished level.
void Level::Initialize(const BaseLevelInfo& info) {
    BaseLevel::Initialize(info);
    QuorKitController::ShowBanner();
    chunk = info.chunk;
    // Has to be known before SetupScoreCanvas, which picks its template by it.
    isInfinite = AbTestController::IsInfiniteGame() && !IsBonus();

    SetupAudio();
    SetupPlayer();
    SetupScoreCanvas();
    SetupOcclusionField();
    SetupLens();
    // Moves the player before SetupWorld, so that the terrain and the enemies are set up with the
    // player at its final position.
    const bool wasPlayerReset = ApplyBonusPositions();
    SetupWorld();
    SetupCamera();
    SetupLight();
    if (IsBonus()) {
        BeginBonusLevel();
    } else {
        BeginGameLevel();
    }
    for (const Handle<BaseLevelComponentSystem>& system : levelComponentSystems) system->Initialize(*chunk, *this);

    OnStarted.Raise();
    OnCreatePlayer.Raise(playerCreature->Owner());
    const bool isAroundBonus = IsBonus() || BonusLevelController::Instance().IsPreviousChunkBonus();
    // The camera is left where it is only when a game level carries on from another at the same
    // spot. After a new stage, a super creature level, a bonus on either side or a reset position,
    // the player may be far from the old view.
    if (!IsContinuation() || isAroundBonus || wasPlayerReset) CameraController::Instance().SnapToPlayer(true);
}

// LevelManager stores the new stage after Initialize returns, so during the set-up this still
// compares with the previous game level.
bool Level::IsSameStageAsBefore() const {
    return chunk->EvolutionStage() == LevelManager::Instance().CurrentLastGameEvolutionState();
}

// A super creature level breaks the continuation even if the stage is the same.
bool Level::IsContinuation() const {
    return IsSameStageAsBefore() && !LevelManager::Instance().IsPreviousSuperCreatureLevel();
}

void Level::SetupAudio() const {
    AudioManager::StartStage(chunk->EvolutionStage(), chunk->GetChunkComponent<AudioStageRewriteChunkComponent>());
}

void Level::SetupPlayer() {
    playerCreature = chunk->PlayerCreature();
    SceneObject& body = playerCreature->Owner();
    // Takes up the location that the last level stored in HandOverPlayer, then puts the body on
    // the ground at that position.
    if (IsContinuation()) {
        LevelTransitionController::Instance().PreviousPlayerPosition().ApplyLocalLocationImmediately(body);
        PlacePlayer(Extensions::OnGround(body.Position()));
    }

    player = body.GetComponent<Player>();
    player->Initialize(damageEffectInfo, chunk->PlayerCreatureTemplatePath());
    player->SetInvisible(*this, true);
    // HandOverPlayer removes this again, because the player object outlives its level as the
    // previous player.
    player->OnNeedRestart.Add(this, &Level::RestartPlayer);

    // The player's own system wins, and the level's default steps in when it has none. The handle
    // is static, so each level has to replace the one left by the level before.
    PlayerPosition = player->GetPlayerPositionSystem();
    if (!PlayerPosition) PlayerPosition = defaultPlayerPosition;
    PlayerPosition->Initialize(*chunk, *player);
    if (auto* farmer = body.GetComponent<AnimatablePlayer>()) farmer->Initialize(chunk->CreaturesEatenForWin());
}

Location Level::ScoreCanvasLocation() const {
    return chunk->IsOverridingUiCounterOffsetLocation() ? chunk->OverrideUiCounterOffsetLocation()
                                                        : defaultScoreCanvasOffsetLocation;
}

// The location is applied relative to the player's interface centre, and the canvas then follows
// that same centre.
template <class ScoreCanvasType>
ScoreCanvasType& Level::CreateOverPlayer(const ScoreCanvasType& original, const Location& location) const {
    SceneObject& center = playerCreature->UICenterTransform();
    ScoreCanvasType& canvas = CreateInOwnScene(original);
    location.ApplyLocalLocationImmediately(canvas.Owner(), center.Position());
    canvas.SetTransformToFollow(&center);
    return canvas;
}

// Under the splash the active scene, where new objects go, is not yet the level's.
template <class T>
T& Level::CreateInOwnScene(const T& original) const {
    T& copy = Instantiate(original);
    Scenes::MoveToScene(copy.Owner(), *Owner().GetScene());
    return copy;
}

void Level::SetupScoreCanvas() {
    // The chunk's own template beats both others, so an infinite game on such a chunk does not get
    // the infinite canvas.
    Handle<BaseScoreCanvas> original = isInfinite ? infiniteGameScoreCanvas : scoreCanvasTemplate;
    if (chunk->IsOverridingScoreCanvasTemplate()) original = chunk->ScoreCanvasTemplate();
    scoreCanvas = CreateOverPlayer(*original, ScoreCanvasLocation());
    scoreCanvas->SetMaxScore(chunk->CreaturesEatenForWin());
    scoreCanvas->SetScore(0, true);
}

void Level::SetupOcclusionField() {
    field = CreateInOwnScene(*fieldTemplate);
    if (chunk->IsNeedRewriteOcclusionOffset())
        field->SetupViewportOffsets(chunk->UpCornerOffset(), chunk->DownCornerOffset());
    field->SetFollowTransform(&playerCreature->Owner());
    // Copied to a static value so that it can be read without access to the field. It keeps the
    // last limits after the field is destroyed.
    field->OnLimitsChange.Add(this, [](Vector2 limits) { PlayerOcclusionVerticalLimits = limits; });
}

void Level::SetupLens() const {
    // Set on each level, on or off, so that depth switched on for one chunk does not stay on for
    // the next. The scale below falls back to the default for the same reason.
    CameraController::Instance().EnabledDepth(chunk->GetChunkComponent<EnableCameraDepthChunkComponent>() != nullptr);
    CameraScaler::Instance().SetScaleMultiplier(chunk->IsOverridingFovMultiplier() ? chunk->FovMultiplier()
                                                                                   : defaultCameraFovMultiplier);
}

// Returns true only for a position set by the bonus controller, which then also overrides the zero
// point of a bonus level. Plain placement at zero returns false, but Initialize snaps the camera
// for a bonus level anyway.
bool Level::ApplyBonusPositions() {
    if (IsBonus()) PlacePlayer(ZERO);
    const BonusLevelController& bonus = BonusLevelController::Instance();
    if (!bonus.IsNeedResetPlayerPosition()) return false;

    PlacePlayer(bonus.ResetPlayerPosition());
    // The previous player is moved along, so that the old and the new body stand in the same
    // place.
    if (Player* previous = LevelTransitionController::Instance().PreviousPlayer()) {
        previous->Owner().SetPosition(bonus.ResetPlayerPosition());
    }
    return true;
}

void Level::SetupWorld() {
    FogController::Instance().SetFog(chunk->GetFogInfo());
    // Stays null outside a bonus level, even if the chunk has the component, so the terrain and
    // the enemies then get no bonus rules.
    auto* bonusRules = IsBonus() ? chunk->GetChunkComponent<OnBonusLevelComponent>() : nullptr;
    TerrainGenerator::Instance().Initialize(
        *player, chunk->EvolutionStage(), chunk->GetChunkComponent<TerrainGenerationComponent>(),
        chunk->GetGenerationInfo(), nullptr, bonusRules, chunk->IsNeedResetChunksAroundPlayer(),
        !IsBonus() && chunk->IsNeedSoftResetChunksAroundPlayer());
    EnemySpawner::Instance().Initialize(*playerCreature, chunk->FishFoodSpeedAnimationValue(), *chunk,
                                        chunk->GetGenerationInfo(), nullptr, bonusRules);
    ChestKeySpawner::Instance().Initialize(*player, *chunk);
}

void Level::SetupCamera() {
    CameraController& camera = CameraController::Instance();
    camera.SetOffsetLocation(chunk->IsOverridingCamera() ? chunk->CameraLocationOffset() : defaultCameraOffset);
    if (chunk->HasCameraEffect()) camera.AttachCameraEffect(*chunk->CameraEffect());
}

void Level::SetupLight() {
    Light& light =
        Instantiate(*(chunk->IsOverridingLighting() ? chunk->LightTemplate() : defaultLightTemplate), &Owner());
    ChestRoomController::Instance().Initialize(*chunk, light);
    // The room may not exist, so that is asked before its instance is used. The new light joins
    // the objects that the room disables when it is shown.
    if (SuperCreaturesRoomController::IsInstanceExist())
        SuperCreaturesRoomController::Instance().DisableOnShow().emplace_back(light.Owner());
}

void Level::BeginBonusLevel() {
    // Hidden but not destroyed: `scoreCanvas` stays valid for its other users, and PreDestroy
    // removes it.
    scoreCanvas->Owner().SetActive(false);
    const auto* rules = chunk->GetChunkComponent<OnBonusLevelComponent>();
    // The chunk may have no rules at all. The coins then appear where the score would have been.
    const Location location =
        rules && rules->isRewriteCoinsScoreLocation ? rules->coinsScoreCanvasOffset : ScoreCanvasLocation();
    CoinsScoreCanvas& coins = CreateOverPlayer(*coinsScoreCanvasTemplate, location);
    coins.SetScore(0);

    BonusLevelController& bonus = BonusLevelController::Instance();
    bonus.SetCoinsScoreCanvas(coins);
    BonusLevelController::OnBonusLevelEnd.Add(this, &Level::BonusLevelController_OnBonusLevelTimeEnd);
    GameWindow::OnJoystick.Add(this, &Level::GameWindow_OnJoystick);
    // No transition effect is played here, so the old player is deleted at once.
    LevelTransitionController::Instance().TryDeletePreviousPlayer(*player);
    if (BonusLevelController::IsBonusLevelAfterLevelEnd()) bonus.StartBonusLevel();
    // A bonus level begins during its set-up, without waiting for the joystick as a game level
    // does.
    StartUnlessBegun();
}

void Level::BeginGameLevel() {
    // A creature with less than 1 health gets no bar. The offset has to be given before the bar is
    // set up, and is added to the score canvas location: a counter at height 2 with an offset of 1
    // puts the bar at 3.
    if (playerCreature->Health() >= 1) {
        if (chunk->IsOffsetingHealthBar()) {
            Location location = ScoreCanvasLocation();
            location.localPosition += chunk->HealthBarOffset();
            playerCreature->SetHealthBarLocationOffset(location);
        }
        playerCreature->SetupHealthBar();
    }
    // False only if the stage is the same as before and the transition was asked for. A new stage,
    // or a rebuild without the transition, is immediate.
    const bool isImmediate = !IsSameStageAsBefore() || !baseLevelInfo.isNeedShowEvolutionTransition;
    // Handed to the transition instead of being run here, so the joystick reaches the level only
    // once the transition calls it. WhileAlive guards against a call that comes after the level is
    // gone.
    const auto listenToJoystick =
        WhileAlive([this] { GameWindow::OnJoystick.Add(this, &Level::GameWindow_OnJoystick); });
    LevelTransitionController::Instance().TryShowEffect(chunk->EvolutionStage(), *player, listenToJoystick,
                                                        isImmediate);
}

// Disables the level first, so that it does not update while its parts are being removed. The
// exchanges empty each handle before the object is destroyed, so nothing reached from there finds
// it through the level.
void Level::PreDestroy(bool isImmediate) {
    BaseLevel::PreDestroy(isImmediate);
    SetEnabled(false);
    DestroyOwner(std::exchange(field, nullptr));
    DestroyOwner(std::exchange(scoreCanvas, nullptr));
    CameraController::Instance().Reset();
    HandOverPlayer();
    // Raised after the handover, so listeners find the player already with the transition and
    // `playerCreature` empty.
    OnDestroyingPlayer.Raise();
    // Drops the level's pending tweens, whose callbacks would otherwise run on a destroyed level.
    Tweens::Kill(this);
}

void Level::HandOverPlayer() {
    // Without a player there is nothing to hand over, as when the set-up never ran.
    if (!player) return;
    std::exchange(playerCreature, nullptr)->ResetHealthBar();
    player->OnNeedRestart.Remove(this);
    LevelTransitionController& transition = LevelTransitionController::Instance();
    // The location is stored apart from the player, so the next level can start from it in
    // SetupPlayer.
    transition.SetPreviousPlayerPosition(Location(player->Owner()));
    transition.SetPreviousPlayer(*player);
    // The old body stays in the world next to the new player for a while, and must not collide
    // with anything there.
    player->ToggleCollisions(false);
}

}  // namespace game
