/*
 * Connects the running level to its on-screen parts. OnCreate subscribes to the level's systems,
 * OnStart reads what the level already knows, and Show adds the overlay or progress bar that suits
 * the kind of level. While it runs, the window raises OnJoystick from the stick or the keys, and
 * aims two edge pointers at the nearest enemy and aim object. The home button gives the level up
 * and leads back to the main scene.
 */
#include "interface/hud/game/game_window.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/cutscenes/cutscene_controller.h"
#include "core/input/joystick.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/level/systems/aim_object_component_system.h"
#include "core/modes/infinite/infinite_game_component_system.h"
#include "core/modes/infinite/infinite_game_ui.h"
#include "core/modes/missions/mission_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/creature/creature.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "interface/hud/game/bonus_level_ui_controller.h"
#include "interface/hud/game/enemy_pointer.h"
#include "interface/hud/game/key_bar.h"
#include "interface/hud/game/object_aim_popup.h"
#include "interface/hud/progress/mission_popup.h"
#include "interface/hud/progress/progress_bar.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"
#include "world/chunks/components/aim_object_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(GameWindow);

namespace {

Handle<Level> RunningLevel() {
    return LevelManager::Instance().level;
}

}  // namespace

void GameWindow::OnCreate() {
    // The base class subscribes to the level's exit here; without this call a win would have no
    // effect.
    BaseGameWindow::OnCreate();
    // Makes the handler for either pointer: both events carry the same data, and only the bound
    // flag tells which pointer is meant.
    const auto pointAt = [this](bool isAim) {
        return [this, isAim](Vector3 player, Vector3 target, Sprite* icon, Sprite* arrow) {
            MoveEnemyPointer(player, target, icon, arrow, isAim);
        };
    };
    Level::OnClosestEnemyUpdated.Add(this, pointAt(false));
    AimObjectComponentSystem::OnClosestAimUpdated.Add(this, pointAt(true));
    // Only the enemy pointer goes; the one for aim objects has its own event.
    EnemySpawner::NoEnemiesOnScene.Add(this, [this] { enemyPointer->Hide(); });
    LevelManager::OnLevelStarted.Add(this, &GameWindow::LevelManager_OnLevelStarted);
    MissionManager::OnNeedShowUi.Add(this, &GameWindow::MissionManager_OnNeedShowUi);
    SuperCreaturesRoomController::OnShow.Add(this, [this] { joystick->Owner().SetActive(false); });
    SuperCreaturesRoomController::OnHide.Add(this, [this] { joystick->Owner().SetActive(true); });
    InfiniteGameComponentSystem::OnInfiniteGameInitialized.Add(this, &GameWindow::CreateInfiniteGameUi);
    homeButton->OnClick().Add(this, &GameWindow::HomeButton_OnClick);
}

void GameWindow::OnStart() {
    AudioManager::Play(SoundType::Background);
    const Handle<Level> level = RunningLevel();
    // Read once, and from then on decides whether FixedUpdate or Update reports the stick.
    playerMovementType = level->playerCreature->GetMovementType();
    if (ObjectAimPopup::IsOfferedIn(*level->chunk)) OfferAimPopup();
    auto* infiniteGame = level->GetLevelSystem<InfiniteGameComponentSystem>();
    // The system may have been initialized before this window subscribed to its event, so that
    // case is caught up with here.
    if (infiniteGame && infiniteGame->IsInitialized()) CreateInfiniteGameUi(*infiniteGame);
}

void GameWindow::OnDestroy() {
    // Existence is checked first, so that the instance is asked for only while there is one.
    if (isCanEvolveButtonShown && EvolutionStateManager::IsInstanceExist()) {
        EvolutionStateManager::Instance().UnloadAllPreviewScenes();
    }
}

void GameWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseGameWindow::Show(std::move(screenInfo));
    if (RunningLevel()->GetChunkType() == ChunkType::Bonus) {
        BonusLevelUIController& overlay = AddPart(*bonusLevelUIControllerTemplate);
        // The overlay's Show switches the joystick off, so it needs the joystick beforehand.
        overlay.Init(joystick->Owner());
        overlay.Show();
        homeButton->Show();  // its claim plays it again, so this is the only way on
    } else if (!RunningLevel()->IsInfinite()) {
        progressBar = AddPart(*progressBarTemplate);
        progressBar->Show();
    }
}

void GameWindow::Hide(Action onComplete, bool isNeedDestroy) {
    BaseGameWindow::Hide(std::move(onComplete), isNeedDestroy);
    // Bonus and infinite levels have no progress bar, so the handle may be empty.
    if (progressBar) progressBar->Hide(false);
    homeButton->Hide();
    keyBar->Hide(false);
}

void GameWindow::OnFixedUpdate() {
    // This and OnUpdate have opposite conditions, so the stick is reported in one of them and not
    // in both. Physics movement gets it in step with the physics.
    if (playerMovementType == MovementType::Physics) JoystickTick();
}

void GameWindow::OnUpdate() {
    if (playerMovementType != MovementType::Physics) JoystickTick();
}

// The channel reports every tick, at rest too, and so would undo whatever the keys steered in the same frame. While
// the stick rests, the arrow keys and W, A, S, D stand in for it, so that they start the level and steer as a drag
// does, and only where a finger could take the stick: not under a popup or a dimmer, nor while the input is held.
void GameWindow::JoystickTick() const {
    const Vector2 stick = joystick->Direction();
    const Vector2 keys(Input::Horizontal(), Input::Vertical());
    const bool isSteeredByKeys = stick == Vector2(0.f) && keys != Vector2(0.f) && joystick->IsWithinReach();
    // Keys are brought to length one, so a diagonal is no stronger than a single key: (1, 1)
    // becomes about (0.71, 0.71).
    OnJoystick.Raise(isSteeredByKeys ? Normalized(keys) : stick);
}

void GameWindow::OfferAimPopup() {
    // Dereferenced without a check, so call this only after ObjectAimPopup::IsOfferedIn has agreed
    // for the chunk.
    const auto& aim = *RunningLevel()->chunk->GetChunkComponent<AimObjectComponent>();
    ObjectAimPopup& popup = Instantiate(*objectAimPopupTemplate, &Owner());
    popup.SetUp(aim.tutorialAimSprite, aim.isOneAim, aim.isNeedOverrideText, aim.overridenTextKey);
    if (LevelTransitionController::Instance().wasPreviousCreatureSet) {
        // The tween belongs to the popup, not to the window, as its callback holds a reference to
        // the popup.
        Tweens::After(popup, delayToShowAimPopup, [&popup] { popup.Show(); });
    } else {
        popup.Show();
    }
}

void GameWindow::CreateInfiniteGameUi(InfiniteGameComponentSystem& system) {
    // Both OnStart and the initialization event can lead here, and the second call must not make
    // another UI.
    if (infiniteGameUi) return;
    infiniteGameUi = AddPart(*infiniteGameUiTemplate);
    infiniteGameUi->Initialize(system);
}

void GameWindow::MoveEnemyPointer(Vector3 playerPosition, Vector3 enemyPosition, Sprite* icon, Sprite* arrowIcon,
                                  bool isAim) {
    EnemyPointer& pointer = isAim ? *aimPointer : *enemyPointer;
    const Vector3 seen = CameraController::Instance().GetCamera().WorldToViewportPoint(enemyPosition);
    // A point behind the camera can also project into the unit square, so the depth has to be
    // positive as well. A target in sight needs no pointer.
    if (seen.z > 0.f && Rect{0.f, 0.f, 1.f, 1.f}.Contains(Vector2(seen))) return pointer.Hide();

    // Height is ignored: world x becomes the screen's right and world z its up.
    const Vector2 direction(enemyPosition.x - playerPosition.x, enemyPosition.z - playerPosition.z);
    pointer.SetIcon(icon);
    pointer.SetArrow(arrowIcon, isAim);
    // Negating x makes the angle anticlockwise from up: a target straight ahead gives 0 degrees,
    // one to the right -90, one to the left 90.
    pointer.RotatePointer(std::atan2(-direction.x, direction.y) * RADIANS_TO_DEGREES);
    const Vector2 screenSize = WindowManager::Instance().CanvasRect().Size();
    // Comes last, so that a pointer that was hidden appears with its icon, arrow and angle already
    // set.
    pointer.ShowAt(EnemyPointer::EdgePoint(direction, screenSize, {pointerXOffset, pointerYOffset}));
}

void GameWindow::LevelManager_OnLevelStarted() {
    homeButton->Show();
}

void GameWindow::MissionManager_OnNeedShowUi(const Mission::ViewModel& view, const Mission& mission) {
    keyBar->PlaceDownForMission();
    // The popup is made for the first mission and used again for later ones; the kind of level at
    // that moment picks the template.
    if (!missionPopup) {
        missionPopup =
            AddPart(RunningLevel()->IsInfinite() ? *infiniteGameMissionPopupTemplate : *missionPopupTemplate);
    }
    missionPopup->Show(view, mission);
}

// A level whose finish has begun is won already, and is not given up.
void GameWindow::HomeButton_OnClick() {
    if (RunningLevel()->IsLevelEnded() || RunningLevel()->IsFinishing()) return;
    homeButton->Hide();
    // Leaving a level that is still undecided is tracked as a failed level, before the ad and the
    // change of scene.
    QuorKitController::TrackLevelFailed(LevelManager::CurrentLevelNumber(),
                                        RunningLevel()->chunk->ChunkNameForAnalytic());
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_BACK_HOME);
    CutsceneController::Instance().OpenSceneAfterFade(CutsceneController::MAIN_SCENE_NAME);
}

}  // namespace game
