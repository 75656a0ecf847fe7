/*
 * Holds a level's authored settings beside the state of its running instance, and hands both out
 * through plain getters. An override is stored as a flag with its value, and the getter of the
 * value doesn't look at the flag, so a caller tests the flag first; the fog alone joins the two in
 * one pointer. Some settings have a counterpart for the instance, and the two must not be mixed up
 * when reading. Typed component lookups go through one shared search, with a map from class to
 * component beside it.
 */
#pragma once

#include <typeindex>

#include "core/evolution/evolution_state.h"
#include "core/fog/fog_info.h"
#include "core/game.h"
#include "core/math/location.h"
#include "world/chunks/base_chunk.h"
#include "world/chunks/components/base_chunk_component.h"
#include "world/spawning/generation_info.h"

namespace engine {
class Light;
}

namespace game {

class BaseScoreCanvas;
class Creature;
class EffectHandler;
class MissionComponent;
class UnitInfo;
struct BonusLevelByChunkInfo;

// Everything that one level is made from. An instance makes the player's creature under itself, and applies the remote
// overrides to its own settings, as soon as it is created.
class CreatureChunk : public BaseChunk {
public:
    // MissionHandled() appends this to the analytics name.
    static constexpr std::string_view MISSION_POSTFIX = "_mission";
    static constexpr std::string_view BONUS_LEVEL_POSTFIX = "_bonus";

    // The first component of the class on the chunk's objects; none when there is none or it is not available.
    // One that was available once stays so.
    template <class T>
    T* GetChunkComponent() {
        // The template only supplies the key and the test, so the search itself stays out of the
        // header. The lambda captures nothing, which lets it convert to the plain function pointer
        // ComponentTest. The static_cast relies on the search returning only a component that
        // passed the test for this same T.
        return static_cast<T*>(FindChunkComponent(
            typeid(T), [](BaseChunkComponent* component) { return dynamic_cast<T*>(component) != nullptr; }));
    }

    void OverrideChunkType(ChunkType type) { ForceOverrideChunkType(type); }
    void PrepareChunkForBonusLevel(const BonusLevelByChunkInfo& bonusLevelByChunkInfo);
    void CheckOnBonusLevel();
    // Appends at every call, so it has to run once per instance: a chunk named "reef" becomes
    // "reef_mission", and a second call would make it "reef_mission_mission".
    void MissionHandled() { chunkNameForAnalytic += MISSION_POSTFIX; }

    EvolutionState EvolutionStage() const { return stage; }
    // The authored goal alone. It takes no account of OverridenCreaturesEatenForWin(), so a caller
    // that needs the goal in force has to look at both.
    int CreaturesEatenForWin() const { return creaturesEatenForWin; }
    int DnkCountForCompleteLevel() const;
    bool IsSuperCreatureChunk() const { return isSuperCreatureChunk; }
    Handle<UnitInfo> MergeTemplate() const { return mergeTemplate; }
    float FishFoodSpeedAnimationValue() const { return fishFoodSpeedAnimationValue; }
    bool IsNeedShowHunterPointer() const { return isNeedShowHunterPointer; }
    bool IsNeedCountMissionEnemiesAsConsumedCreature() const { return isNeedCountMissionEnemiesAsConsumedCreature; }
    bool IsNeedResetChunksAroundPlayer() const { return isNeedResetChunksAroundPlayer; }
    bool IsNeedSoftResetChunksAroundPlayer() const { return isNeedSoftResetChunksAroundPlayer; }

    // What the chunk changes of the level's defaults.
    bool IsOverridingCamera() const { return isOverridingCamera; }
    // Returned whether or not the camera is overridden; without the flag it is just the stored
    // value and must not be applied.
    const Location& CameraLocationOffset() const { return cameraLocationOffset; }
    bool IsOverridingUiCounterOffsetLocation() const { return isOverridingUiCounterOffsetLocation; }
    const Location& OverrideUiCounterOffsetLocation() const { return overrideUiCounterOffsetLocation; }
    // Null means that the level's default fog stays. Otherwise the pointer leads into this chunk,
    // so it must not be kept longer than the chunk lives.
    const FogInfo* GetFogInfo() const { return isOverridingFog ? &fogInfo : nullptr; }
    bool IsOverridingLighting() const { return isOverridingLighting; }
    Handle<Light> LightTemplate() const { return lightTemplate; }
    bool IsOverridingFovMultiplier() const { return isOverridingFovMultiplier; }
    float FovMultiplier() const { return fovMultiplier; }
    bool HasCameraEffect() const { return hasCameraEffect; }
    Handle<EffectHandler> CameraEffect() const { return cameraEffect; }
    bool IsOffsetingHealthBar() const { return isOffsetingHealthBar; }
    Vector3 HealthBarOffset() const { return healthBarOffset; }
    bool IsOverridingScoreCanvasTemplate() const { return isOverridingScoreCanvasTemplate; }
    Handle<BaseScoreCanvas> ScoreCanvasTemplate() const { return scoreCanvasTemplate; }
    bool IsNeedRewriteOcclusionOffset() const { return isNeedRewriteOcclusionOffset; }
    Vector2 UpCornerOffset() const { return upCornerOffset; }
    Vector2 DownCornerOffset() const { return downCornerOffset; }

    // Of an instance only.
    Creature* PlayerCreature() const;
    // Gives the path held for the instance, not the authored playerCreatureTemplatePath, despite
    // the similar name.
    const std::string& PlayerCreatureTemplatePath() const { return currentPlayerPath; }
    const std::string& ChunkNameForAnalytic() const { return chunkNameForAnalytic; }
    // The level's own record, shared by the terrain and the spawner.
    const std::shared_ptr<GenerationInfo>& GetGenerationInfo() const { return currentGenerationInfo; }
    CreatureChunk* ChunkTemplate() const { return chunkTemplate; }
    void SetChunkTemplate(CreatureChunk* value) { chunkTemplate = value; }
    int OverridenCreaturesEatenForWin() const { return overridenCreaturesEatenForWin; }
    void SetOverridenCreaturesEatenForWin(int count) { overridenCreaturesEatenForWin = count; }

    void Validate(Faults& faults) const override;

private:
    using ComponentTest = bool (*)(BaseChunkComponent*);

    void OnCreate() override;
    void ValidateMissions(const MissionComponent& missions, Faults& faults) const;
    void ValidateSounds(Faults& faults) const;
    // The type_index makes the class usable as a map key. The key is the class asked for, so a
    // request for a base class and one for its derived class are separate entries, even when the
    // same component answers both.
    BaseChunkComponent* FindChunkComponent(std::type_index type, ComponentTest isOfType);
    void CreatePlayer();
    void ApplyNewComponents(Creature& player);
    void ApplyRemoteGoal();

    bool isNeedShowHunterPointer = true;
    EvolutionState stage = EvolutionState::None;
    int dnkCountForCompleteLevel = 0;
    int creaturesEatenForWin = 0;
    // The authored path; currentPlayerPath is the one that the getter returns.
    std::string playerCreatureTemplatePath;
    // The authored record, held by value. Readers get currentGenerationInfo instead, so a change
    // made here doesn't show through GetGenerationInfo().
    GenerationInfo generationInfo;
    float fishFoodSpeedAnimationValue = 0.f;  // above 0: the food's constant "Speed"
    bool isSuperCreatureChunk = false;
    bool isOverridingCamera = false;
    Location cameraLocationOffset;
    bool isOverridingUiCounterOffsetLocation = false;
    Location overrideUiCounterOffsetLocation;
    bool isOverridingFog = false;
    FogInfo fogInfo;
    bool isOverridingLighting = false;
    Handle<Light> lightTemplate;
    bool isOverridingFovMultiplier = false;
    // Has a meaning only with isOverridingFovMultiplier set. The default of 0 is not a neutral
    // factor, which would be 1.
    float fovMultiplier = 0.f;
    bool hasCameraEffect = false;
    Handle<EffectHandler> cameraEffect;
    bool isOffsetingHealthBar = false;
    Vector3 healthBarOffset;
    bool isOverridingScoreCanvasTemplate = false;
    Handle<BaseScoreCanvas> scoreCanvasTemplate;
    bool isNeedCountMissionEnemiesAsConsumedCreature = true;
    bool isNeedRewriteOcclusionOffset = false;
    Vector2 upCornerOffset;
    Vector2 downCornerOffset;
    bool isNeedResetChunksAroundPlayer = false;
    bool isNeedSoftResetChunksAroundPlayer = false;
    Handle<UnitInfo> mergeTemplate;

    // From here on the members are state of the instance and are left out of the authored list
    // below.
    std::vector<Handle<BaseChunkComponent>> components;
    std::map<std::type_index, Handle<BaseChunkComponent>> cachedChunkComponents;
    // Whoever copies this pointer shares one record, so a change by one holder is seen by the
    // others. It is null until it has been assigned.
    std::shared_ptr<GenerationInfo> currentGenerationInfo;
    std::string currentPlayerPath;
    std::string chunkNameForAnalytic;
    Handle<Creature> playerCreature;
    Handle<CreatureChunk> chunkTemplate;
    // Starts at -1, which can't be a real count, so that an override of 0 can be told from none.
    int overridenCreaturesEatenForWin = -1;

    // Names the settings in the order of their declaration, from isNeedShowHunterPointer to
    // mergeTemplate. A new setting belongs in both places; state of the instance belongs in
    // neither.
    AUTHORED(CreatureChunk, BaseChunk, isNeedShowHunterPointer, stage, dnkCountForCompleteLevel, creaturesEatenForWin,
             playerCreatureTemplatePath, generationInfo, fishFoodSpeedAnimationValue, isSuperCreatureChunk,
             isOverridingCamera, cameraLocationOffset, isOverridingUiCounterOffsetLocation,
             overrideUiCounterOffsetLocation, isOverridingFog, fogInfo, isOverridingLighting, lightTemplate,
             isOverridingFovMultiplier, fovMultiplier, hasCameraEffect, cameraEffect, isOffsetingHealthBar,
             healthBarOffset, isOverridingScoreCanvasTemplate, scoreCanvasTemplate,
             isNeedCountMissionEnemiesAsConsumedCreature, isNeedRewriteOcclusionOffset, upCornerOffset,
             downCornerOffset, isNeedResetChunksAroundPlayer, isNeedSoftResetChunksAroundPlayer, mergeTemplate);
};

}  // namespace game
