#pragma once

#include "core/game.h"
#include "core/level/base_level.h"
#include "core/math/location.h"
#include "creatures/player/damage_effect_info.h"

namespace engine {
class Light;
class Sprite;
}  // namespace engine

namespace game {

class BaseLevelComponentSystem;
class BaseScoreCanvas;
class CoinsScoreCanvas;
class Creature;
class EnemyCreature;
class OcclusionField;
class Player;
class PlayerPositionSystem;

// The running level. It builds the world around its chunk's player, starts on the first input, counts what is eaten,
// puts the player back after a death, and ticks its systems until one of them completes it.
class Level : public BaseLevel {
public:
    static constexpr std::string_view CHEST_GOT = "chest_got";

    // Both at the end of the set-up, long before the first input.
    static inline Event<> OnStarted;
    static inline Event<SceneObject&> OnCreatePlayer;
    static inline Event<int /*eaten*/> OnScoreChanged;
    // A death has put the eaten count back to 0. OnScoreChanged is kept for what is eaten, and is not raised for it.
    static inline Event<> OnScoreReset;
    static inline Event<> OnRestart;  // the player is back at the start after a death
    static inline Event<> OnDestroyingPlayer;
    // Each frame while a hunter is pointed at. Both positions are on the ground.
    static inline Event<Vector3 /*player*/, Vector3 /*hunter*/, Sprite* /*icon*/, Sprite* /*arrow*/>
        OnClosestEnemyUpdated;

    // Says where to chase the current player.
    static inline Handle<PlayerPositionSystem> PlayerPosition;
    // The latest limits of the occlusion field.
    static inline Global<Vector2> PlayerOcclusionVerticalLimits;

    void Initialize(const BaseLevelInfo& info) override;
    void PreDestroy(bool isImmediate) override;
    void StartLevel(bool isNeedInvokeEvent, bool isNeedTrackEvent) override;
    void ExitLevel(bool isNeedShowEndWindow, bool isWithDelay) override;
    void Validate(Faults& faults) const override;

    void MovePlayer(Vector3 movement);
    void UpdateScore(int value);
    void CoinsEarned(float count) { earnedCoinsCount += count; }
    // The player has died.
    void RestartPlayer();
    // Begins the finish, whatever has been eaten.
    void PreCompleteLevel();
    // Ends the level as won. For the completion system.
    void CompleteLevel();

    // Whether the goal is reached. An infinite level has none.
    bool IsCompleted() const;
    // From the goal or the finish button on. The player can no longer be hurt or die.
    bool IsFinishing() const;
    // Settled at the set-up, and never true of a bonus level.
    bool IsInfinite() const { return isInfinite; }
    int CreaturesConsumed() const { return creaturesConsumed; }
    CreatureChunk* CurrentCreatureChunk() const;
    Player* GetPlayer() const;
    BaseScoreCanvas* ScoreCanvas() const;

    // The first system of that class, or none.
    template <class T>
    T* GetLevelSystem() const {
        for (const auto& system : levelComponentSystems) {
            if (auto* match = dynamic_cast<T*>(system.GetObject())) return match;
        }
        return nullptr;
    }

    Handle<CreatureChunk> chunk;
    Handle<Player> player;
    Handle<Creature> playerCreature;

private:
    // Where the death screen is. The respawn happens between its two fades.
    enum class Death { None, FadingIn, FadingOut, FadingOutAndDeadAgain };

    void OnCreate() override;
    void OnUpdate() override;

    void SetupAudio() const;
    void SetupPlayer();
    void SetupScoreCanvas();
    void SetupOcclusionField();
    void SetupLens() const;
    bool ApplyBonusPositions();
    void SetupWorld();
    void SetupCamera();
    void SetupLight();
    void BeginBonusLevel();
    void BeginGameLevel();
    void HandOverPlayer();
    bool IsSameStageAsBefore() const;
    // Whether the player goes on from where the last one stood.
    bool IsContinuation() const;
    bool IsBonus() const { return GetChunkType() == ChunkType::Bonus; }
    Location ScoreCanvasLocation() const;
    template <class T>
    T& CreateInOwnScene(const T& original) const;
    template <class ScoreCanvasType>
    ScoreCanvasType& CreateOverPlayer(const ScoreCanvasType& original, const Location& location) const;

    void GameWindow_OnJoystick(Vector2 direction);
    void DebugWindow_OnDebugWindowClosed(int overrideCount);
    void EnemyCreatureOnOnEnemyDestroyed(EnemyCreature& creature);
    void BonusLevelController_OnBonusLevelTimeEnd();

    void StartUnlessBegun();
    void PlacePlayer(Vector3 position);
    void TryInitializeMissions(Vector3 movement);
    void PointAtNearestHunter() const;
    void LogEatingSteps() const;
    float CoinsForWin() const;
    void ShowDeathScreen();
    void DeathScreenClosed();
    void Respawn();
    void TrackRetry() const;
    void RebuildWorldAtStart();

    float distanceFromCameraForValueFly = 2.5f;  // where a won chest starts its flight to its bar
    Handle<OcclusionField> fieldTemplate;
    std::vector<Handle<BaseLevelComponentSystem>> levelComponentSystems;  // in the order in which they run
    Handle<BaseScoreCanvas> scoreCanvasTemplate;
    Handle<BaseScoreCanvas> infiniteGameScoreCanvas;
    Handle<CoinsScoreCanvas> coinsScoreCanvasTemplate;
    DamageEffectInfo damageEffectInfo;
    // A chunk may override each of these.
    Location defaultCameraOffset;
    Location defaultScoreCanvasOffsetLocation;  // from the player's interface centre
    Handle<Light> defaultLightTemplate;
    float defaultCameraFovMultiplier = 1.f;
    Handle<PlayerPositionSystem> defaultPlayerPosition;

    Handle<OcclusionField> field;
    Handle<BaseScoreCanvas> scoreCanvas;
    float earnedCoinsCount = 0.f;
    int creaturesConsumed = 0;
    bool hasMoved = false;
    bool isInfinite = false;
    Death death = Death::None;

    AUTHORED(Level, BaseLevel, distanceFromCameraForValueFly, fieldTemplate, levelComponentSystems, scoreCanvasTemplate,
             infiniteGameScoreCanvas, coinsScoreCanvasTemplate, damageEffectInfo, defaultCameraOffset,
             defaultScoreCanvasOffsetLocation, defaultLightTemplate, defaultCameraFovMultiplier, defaultPlayerPosition);
};

}  // namespace game
