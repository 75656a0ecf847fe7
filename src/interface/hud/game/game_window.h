#pragma once

#include "core/game.h"
#include "core/level/chunk_type.h"
#include "core/modes/missions/mission.h"
#include "creatures/creature/movement_type.h"
#include "interface/hud/game/base_game_window.h"

namespace game {

class BonusLevelUIController;
class CustomButton;
class EnemyPointer;
class InfiniteGameComponentSystem;
class InfiniteGameUi;
class Joystick;
class KeyBar;
class MissionPopup;
class ObjectAimPopup;
class ProgressBar;

struct GameWindowInfo : BaseWindowInfo {
    ChunkType chunkType = ChunkType::Game;
};

// All that is on the screen while a level runs, and the source of its steering.
class GameWindow : public BaseGameWindow {
public:
    // The joystick's direction, zero or not, at the rate at which the player moves: each physics step or each frame.
    static inline Event<Vector2> OnJoystick;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;
    // Points from the edge of the screen at a target that is out of sight.
    void MoveEnemyPointer(Vector3 playerPosition, Vector3 enemyPosition, Sprite* icon, Sprite* arrowIcon, bool isAim);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    template <class Part>
    Part& AddPart(const Part& original) {
        return Instantiate(original, safeArea);
    }
    void JoystickTick() const;
    void OfferAimPopup();
    void CreateInfiniteGameUi(InfiniteGameComponentSystem& system);
    void LevelManager_OnLevelStarted();
    void MissionManager_OnNeedShowUi(const Mission::ViewModel& view, const Mission& mission);
    void HomeButton_OnClick();

    Handle<Joystick> joystick;
    Handle<SceneObject> safeArea;  // holds what is made from the templates
    Handle<ProgressBar> progressBarTemplate;
    Handle<ObjectAimPopup> objectAimPopupTemplate;
    Handle<InfiniteGameUi> infiniteGameUiTemplate;
    Handle<BonusLevelUIController> bonusLevelUIControllerTemplate;
    Handle<MissionPopup> missionPopupTemplate;
    // Below the infinite mode's bar, which stands lower than the progress bar of other levels.
    Handle<MissionPopup> infiniteGameMissionPopupTemplate;
    float delayToShowAimPopup = 0.f;  // seconds, when the level begins with an evolution
    Handle<EnemyPointer> enemyPointer;
    Handle<EnemyPointer> aimPointer;
    // How far the pointers stay from the edges, in canvas units.
    float pointerXOffset = 0.f;
    float pointerYOffset = 0.f;
    Handle<KeyBar> keyBar;
    Handle<CustomButton> homeButton;
    bool isCanEvolveButtonShown = false;  // the evolution previews are unloaded with the window

    Handle<ProgressBar> progressBar;
    Handle<MissionPopup> missionPopup;
    Handle<InfiniteGameUi> infiniteGameUi;
    MovementType playerMovementType = MovementType::Transform;

    AUTHORED(GameWindow, BaseGameWindow, joystick, safeArea, progressBarTemplate, objectAimPopupTemplate,
             infiniteGameUiTemplate, bonusLevelUIControllerTemplate, missionPopupTemplate,
             infiniteGameMissionPopupTemplate, delayToShowAimPopup, enemyPointer, aimPointer, pointerXOffset,
             pointerYOffset, keyBar, homeButton, isCanEvolveButtonShown);
};

}  // namespace game
