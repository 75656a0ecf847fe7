/*
 * Builds a playable level when its chunk is created. Remote switches and bonus levels alter a copy
 * of the authored generation settings, never the authored ones. Features are found by type through
 * a cached search that leaves out unavailable components. Validation goes past that search to the
 * object itself, so its outcome does not hang on which switches are on.
 */
#include "world/chunks/creature_chunk.h"

#include "core/audio/audio_settings.h"
#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/extensions/extensions.h"
#include "core/loading/template_loader.h"
#include "core/modes/bonus/bonus_level_by_chunk_info.h"
#include "core/progress/progress_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "meta/evolution/road_map/road_map_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "world/chunks/components/audio_stage_rewrite_chunk_component.h"
#include "world/chunks/components/chunk_collision_component.h"
#include "world/chunks/components/mission_component.h"
#include "world/chunks/components/new_dynamic_chunk_component.h"
#include "world/chunks/components/new_health_bar_chunk_component.h"
#include "world/chunks/components/new_hunters_chunk_component.h"
#include "world/chunks/components/on_bonus_level_component.h"
#include "world/road/creature_food_info.h"
#include "world/road/new_levels_ab_tests.h"

namespace game {

REGISTER(CreatureChunk);

namespace {

// Removes every mark, since a copy of a copy carries several: "Reef(Clone)(Clone)" becomes "Reef".
// Each pass shortens the name, so the loop ends.
std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view MARK = "(Clone)";
    for (size_t at = name.find(MARK); at != std::string::npos; at = name.find(MARK)) name.erase(at, MARK.size());
    return name;
}

}  // namespace

// The order matters: the settings must be copied and the player made before ApplyNewComponents
// changes both, and the name must be set before CheckOnBonusLevel adds to it.
void CreatureChunk::OnCreate() {
    BaseChunk::OnCreate();
    currentGenerationInfo = std::make_shared<GenerationInfo>(generationInfo);
    chunkNameForAnalytic = Extensions::ToSnakeCase(WithoutCloneMarks(Owner().Name()));
    CheckOnBonusLevel();
    ApplyRemoteGoal();
    CreatePlayer();
    ApplyNewComponents(*playerCreature);
}

void CreatureChunk::CreatePlayer() {
    // The lookup also gives null for a bonus component that is not available, and the chunk's
    // ordinary player is then used.
    const auto* bonus = GetChunkType() == ChunkType::Bonus ? GetChunkComponent<OnBonusLevelComponent>() : nullptr;
    currentPlayerPath = bonus && bonus->isNeedChangePlayer ? bonus->playerCreaturePath : playerCreatureTemplatePath;

    const Creature* playerTemplate = TemplateLoader::LoadObject<Creature>(currentPlayerPath);
    // The message names both the chunk and the path, because the path may come from either the
    // chunk or its bonus component.
    if (!playerTemplate) Fail(fmt::format("{}: no creature template at \"{}\"", Owner().Name(), currentPlayerPath));
    playerCreature = Instantiate(*playerTemplate, &Owner());
}

// Each feature needs two things: its component on the chunk and its remote switch on. Without
// either, the copied settings and the player stay as they were.
void CreatureChunk::ApplyNewComponents(Creature& player) {
    NewLevelsAbTests& switches = NewLevelsAbTests::Instance();
    // A reference into the shared copy, so what is written here is seen by whoever holds
    // currentGenerationInfo.
    GenerationInfo& info = *currentGenerationInfo;

    const auto* dynamics = GetChunkComponent<NewDynamicChunkComponent>();
    if (dynamics && switches.IsNewGenerationComponentAvailable()) {
        info.sizeOfGrid = dynamics->sizeOfGrid;
        info.size = dynamics->size;
        info.spawnThreshold = dynamics->spawnThreshold;
        player.OverrideDynamicComponents(*dynamics);
    }
    const auto* hunters = GetChunkComponent<NewHuntersChunkComponent>();
    if (hunters && switches.IsNewHuntersComponentAvailable()) {
        info.isWithHunter = true;
        info.hunterTemplate = hunters->hunterTemplate;
        info.hunterSpawnChance = hunters->spawnChance;
        player.OverrideHealthBarComponent(*hunters);
    }
    const auto* healthBar = GetChunkComponent<NewHealthBarChunkComponent>();
    // Comes after the hunters' override, so with both features on this one is applied to the
    // player last.
    if (healthBar && switches.IsHealthBarComponentAvailable()) player.OverrideNewHealthBarComponent(*healthBar);
}

// A remote goal out of range is reported by its key, as a wrongly typed remote value is, and the level keeps its own.
void CreatureChunk::ApplyRemoteGoal() {
    const auto goals = JsonHelper::GetFromJson<CreatureFoodInfo>(AbTestController::CreatureFoodInfo(), {});
    const int savedIndex = ProgressManager::ChunkIndexInBranchesLogic();
    // The goal is looked up by stage and by the saved chunk index, and most simply there may be
    // none, which leaves the authored goal standing.
    const std::optional<int> goal = goals.FindGoal(stage, savedIndex);
    if (!goal) return;
    if (CreatureFoodInfo::IsReachable(*goal)) {
        // Overwrites the authored field directly, so later readers need not know where the goal
        // came from.
        creaturesEatenForWin = *goal;
    } else {
        QKUtils::HandleError(
            fmt::format("[CreatureChunk] kept the level's own goal of {} in place of one out of range: "
                        "game_settings.creature_food_info, {} chunk {}: expected 1 to {}, found {}",
                        creaturesEatenForWin, EnumName(stage), savedIndex, CreatureFoodInfo::HIGHEST_GOAL, *goal));
    }
}

// The type serves only as the cache key, while the test decides what matches, so the two must
// stand for the same type.
BaseChunkComponent* CreatureChunk::FindChunkComponent(std::type_index type, ComponentTest isOfType) {
    if (const auto* cached = Extensions::ValueOrNone(cachedChunkComponents, type)) return *cached;
    // The children are gathered at the first search and kept. Components added to the chunk after
    // that are not found, unless the list was still empty.
    if (components.empty())
        Extensions::AddRange(components, Owner().GetComponentsInChildren<BaseChunkComponent>(Include::Inactive));

    const auto found = std::ranges::find_if(components, isOfType);
    // Only the first match is considered, and a miss is not cached, so an unavailable component is
    // asked again next time. Once found, a component stays in the cache and its availability is
    // not asked again.
    if (found == components.end() || !(*found)->IsAvailable()) return nullptr;
    return cachedChunkComponents[type] = *found;
}

void CreatureChunk::PrepareChunkForBonusLevel(const BonusLevelByChunkInfo& bonusLevelByChunkInfo) {
    CheckOnBonusLevel();
    // A new object takes the place of the old one, so changes made by ApplyNewComponents do not
    // carry over, and anyone still holding the earlier pointer keeps the earlier settings.
    currentGenerationInfo = std::make_shared<GenerationInfo>(bonusLevelByChunkInfo.BonusLevelInfo());
}

void CreatureChunk::CheckOnBonusLevel() {
    if (GetChunkType() == ChunkType::Bonus) chunkNameForAnalytic += BONUS_LEVEL_POSTFIX;
}

int CreatureChunk::DnkCountForCompleteLevel() const {
    // While the switch is on, the road map decides the count for this stage and the authored
    // number is not used.
    if (AbTestController::IsRareStatesAvailable()) return RoadMapManager::Instance().GetCurrentWinDnkCount(stage);
    return dnkCountForCompleteLevel;
}

Creature* CreatureChunk::PlayerCreature() const {
    return playerCreature;
}

void CreatureChunk::Validate(Faults& faults) const {
    faults.Require(stage != EvolutionState::None, "stage must be set");
    // Returns before the checks on goal, player, contacts and sounds, which a chest chunk need not
    // meet.
    if (stage == EvolutionState::Chest) return;  // it only carries a chest to the board

    faults.Require(creaturesEatenForWin >= 1, "creaturesEatenForWin must be at least 1");
    faults.Require(TemplateLoader::LoadObject<Creature>(playerCreatureTemplatePath) != nullptr,
                   "playerCreatureTemplatePath must name a creature template");
    faults.Require(!isOverridingLighting || lightTemplate, "isOverridingLighting needs a lightTemplate");
    faults.Require(!hasCameraEffect || cameraEffect, "hasCameraEffect needs a cameraEffect");
    faults.Require(!isOverridingScoreCanvasTemplate || scoreCanvasTemplate,
                   "isOverridingScoreCanvasTemplate needs a scoreCanvasTemplate");
    // Inactive children count here, just as they do in FindChunkComponent.
    faults.Require(Owner().GetComponentInChildren<ChunkCollisionComponent>(Include::Inactive),
                   "a chunk without a ChunkCollisionComponent resolves no contact");
    generationInfo.Validate(faults);
    // A missing enemyTemplate passes this check, which concerns only the effect of a template that
    // is set.
    faults.Require(!generationInfo.enemyTemplate || generationInfo.enemyTemplate->DeathEffectTemplate(),
                   "the food needs a deathEffectTemplate");
    if (const auto* missions = Owner().GetComponent<MissionComponent>()) ValidateMissions(*missions, faults);
    ValidateSounds(faults);
}

// The mission's creatures stand on a ring of areas around the player, at most one in each.
void CreatureChunk::ValidateMissions(const MissionComponent& missions, Faults& faults) const {
    // The shorter of the two distances limits the ring: with 3 and 2 the radius is 2.
    const int ringRadius = std::min(generationInfo.xViewDistance, generationInfo.yViewDistance.x);
    faults.Require(ringRadius >= 1, "missions need xViewDistance and yViewDistance.x of at least 1");
    // A square ring of radius r has 8 * r areas. For radius 2 that is 25 areas of the 5 by 5
    // square less the inner 9, which makes 16, and so at most 16 creatures.
    faults.Require(!missions.isOverridingMaxSpecialCreatures ||
                       (missions.maxSpecialCreatures >= 1 && missions.maxSpecialCreatures <= 8 * ringRadius),
                   "maxSpecialCreatures must lie between 1 and the areas of the ring round the player");
}

// A stage without a sound set silences the whole game while its levels run, the interface included.
void CreatureChunk::ValidateSounds(Faults& faults) const {
    const AudioSettings* settings = AudioSettings::Instance();
    const StageSounds* sounds = settings ? Extensions::ValueOrNone(settings->stageToAudioUnits, stage) : nullptr;
    faults.Require(sounds != nullptr, Format("{0} has no sound set, so its levels are silent", EnumName(stage)));
    // Missing settings also leave sounds null, so this return guards the reads of settings below
    // as well as those of the set.
    if (!sounds) return;
    for (const AudioStageRewriteChunkComponent* rewrite :
         Owner().GetComponentsInChildren<AudioStageRewriteChunkComponent>(Include::Inactive)) {
        for (const auto& [type, unit] : rewrite->rewriteAudioUnits) {
            faults.Require(sounds->contains(type), Format("{0} has no {1} sound for this level to play in its place",
                                                          EnumName(stage), EnumName(type)));
        }
        // Constant sounds belong to no stage, so they are looked up in the common table and not in
        // the stage's set.
        for (const auto& [type, unit] : rewrite->constantRewriteAudioUnits) {
            faults.Require(settings->constantSoundToAudioUnits.contains(type),
                           Format("there is no {0} sound for this level to play in its place", EnumName(type)));
        }
    }
}

}  // namespace game
