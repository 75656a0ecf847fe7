#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/math/location.h"
#include "core/singletons/singleton.h"
#include "engine/tween/tween.h"
#include "interface/animation/animation_info.h"
#include "world/keys/key_spawn_info_by_level.h"

namespace engine {
class Camera;
}

namespace game {

class ChestKey;
class EffectHandler;
class GameMetaInfo;
class GroundChunk;
class Player;

// Offers at most one chest key in each evolution state: keeps it ahead of the player, flies it to the key bar when it
// is taken, and remembers that.
class ChestKeySpawner : public Singleton<ChestKeySpawner> {
public:
    static constexpr std::string_view PREFS_KEY_PICK_UP_ID = "KeyPickUped";

    struct KeySaveInfo {
        bool isKeyPickUped = false;
        bool isFirstBonusLevelCompleted = false;
        EvolutionState currentEvolutionState = EvolutionState::None;

        RECORD(isKeyPickUped, isFirstBonusLevelCompleted, currentEvolutionState);
    };

    static inline Event<> OnKeyPickUp;
    static inline Event<> OnFlightToBar;  // the key has arrived

    // Once a level, after the terrain.
    void Initialize(Player& player, CreatureChunk& chunk);
    // The pick-up is saved only with the next SaveKeyInfo().
    void PickUpKey();
    void SaveKeyInfo();
    void UpdateKeySpawnInfo(const KeySpawnInfoByLevel& newKeySpawnInfo);

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LevelManager_OnLevelEnded();
    void BonusLevelController_OnBonusLevelEnd();
    void KeyBar_OnMoveKeyBarDown();
    void ChestKey_OnTriggerEnterAction(Collider& other);

    bool IsKeyDue(CreatureChunk& chunk) const;
    void ShowKey(Player& player, EvolutionState stage);
    void HideKey(const CreatureChunk& chunk);
    void StopOffering();

    void SetRandomPosition();
    void AppearAt(Vector3 spot);
    void CheckKeyPosition();
    Vector3 RandomSpotAhead() const;
    SceneObject* FindTilePointNear(Vector3 spot) const;
    bool IsInsideSpawnZone(Vector3 point) const;
    bool IsInsideSafeZone(Vector3 point) const;
    void ShowAnimation(Action onComplete) { ScaleKey(keyZoneInfo.scale, std::move(onComplete)); }
    void HideAnimation(Action onComplete) { ScaleKey(ZERO, std::move(onComplete)); }
    void ScaleKey(Vector3 scale, Action onComplete);

    void MoveKeyToBar();
    Vector3 BarPositionInCamera() const;
    void LandInBar();

    Handle<GameMetaInfo> gameMeta;  // the one asset of its class unless set
    Handle<ChestKey> chestKeyTemplate;
    float updatePlayerPositionTime = 0.f;  // seconds between checks that the key is still ahead
    AnimationInfo showHideAnimation;
    Handle<EffectHandler> showEffectTemplate;
    Location locationInKeyBar;  // the flight's last angles and scale, under the camera
    AnimationInfo moveKeyAnimationInfo;
    Handle<Camera> camera;  // the camera controller's unless set
    KeyZoneSpawnInfo defaultKeyZoneInfo;

    Handle<SceneObject> playerTransform;
    Handle<ChestKey> chestKey;
    Handle<SceneObject> chestKeyTransform;
    KeySaveInfo keySaveInfo;
    KeyZoneSpawnInfo keyZoneInfo;
    Quaternion startRotation;
    Object showHideAnimationId;
    Tween flyKeyTweener;
    Vector3 barPosition;  // in the camera's space

    AUTHORED(ChestKeySpawner, Component, gameMeta, chestKeyTemplate, updatePlayerPositionTime, showHideAnimation,
             showEffectTemplate, locationInKeyBar, moveKeyAnimationInfo, camera, defaultKeyZoneInfo);
};

}  // namespace game
