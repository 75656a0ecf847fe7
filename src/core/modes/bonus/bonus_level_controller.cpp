/*
 * Decides whether a level is a timed bonus level, and runs its countdown and coin count. The
 * creation of a level picks the settings, StartBonusLevel loads the time, and OnUpdate counts down
 * once the title has been hidden. Null settings mean an ordinary level. StopCounting drops the
 * subscription to the enemies' score event when a level is created, ends or completes its bonus,
 * so SetCoinsScoreCanvas has to be called again before coins are counted.
 */
#include "core/modes/bonus/bonus_level_controller.h"

#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/input/input.h"
#include "interface/hud/game/bonus_level_ui_controller.h"
#include "interface/hud/world/coins_score_canvas.h"
#include "meta/evolution/states/game_meta_info.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(BonusLevelController);

void BonusLevelController::OnCreate() {
    if (gameMeta) bonusLevelInfoByStages = gameMeta->bonusLevelInfoByStages;
    Level::OnStarted.Add(this, [this] { isNeedResetPlayerPosition = false; });
    LevelManager::OnLevelCreated.Add(this, &BonusLevelController::LevelManager_OnLevelCreated);
    LevelManager::OnLevelEnded.Add(this, &BonusLevelController::LevelManager_OnLevelEnded);
    BonusLevelUIController::OnBonusLevelUIShow.Add(this,
                                                   &BonusLevelController::BonusLevelUIController_OnBonusLevelUIShow);
    BonusLevelUIController::OnBonusUICountDownReady.Add(this, [this] {
        if (coinsScoreCanvas) coinsScoreCanvas->Show();
    });
    BonusLevelUIController::OnBonusLevelTitleHide.Add(this, [this] { isBonusLevelStarted = true; });
}

CreatureChunk* BonusLevelController::Chunk() const {
    return chunk;
}

const BonusLevelByChunkInfo* BonusLevelController::GetBonusLevelInfo(const CreatureChunk& levelChunk,
                                                                     int levelOffset) const {
    if (levelChunk.IsSuperCreatureChunk() || !AbTestController::IsBonusLevelAvailable()) return nullptr;
    CustomGenerator& road = *CustomGenerator::Instance();
    const EvolutionState stage = levelChunk.EvolutionStage();
    // The offset says how far ahead of the road's current index to look. With a current index of 4
    // and an offset of 1, only a bonus index of 5 for this stage matches.
    if (road.CurrentChunkIndex() + levelOffset != road.GetBonusLevelIndexForState(stage)) return nullptr;

    const auto own = std::ranges::find(bonusLevelInfoByStages, stage, &BonusLevelByStages::stage);
    // A stage without an entry of its own gets the default settings. The result points into the
    // list, so the list must not be refilled while the pointer is in use.
    return own != bonusLevelInfoByStages.end() ? &own->bonusLevelByChunkInfo : &defaultBonusLevelInfo;
}

const BonusLevelByChunkInfo* BonusLevelController::GetCurrentBonusLevelInfo(const CreatureChunk& levelChunk,
                                                                            int offset) {
    // Once settings are found, later calls ignore both arguments until the next level is created.
    // A null result is not kept, so the lookup is repeated on the next call.
    if (!currentBonusLevelInfo) currentBonusLevelInfo = GetBonusLevelInfo(levelChunk, offset);
    return currentBonusLevelInfo;
}

bool BonusLevelController::IsBonusLevelNext() const {
    return chunk && GetBonusLevelInfo(*chunk, 1);
}

bool BonusLevelController::IsNextChunkBonus(int currentChunkIndex) const {
    // Compares indexes only, so unlike IsBonusLevelNext it can be true for a super creature chunk
    // or while bonus levels are unavailable.
    return chunk &&
           currentChunkIndex + 1 == CustomGenerator::Instance()->GetBonusLevelIndexForState(chunk->EvolutionStage());
}

void BonusLevelController::LevelManager_OnLevelCreated(CreatureChunk& newChunk) {
    // This has to come before the canvas is destroyed, because the score handler uses the canvas
    // without a null test.
    StopCounting();
    chunk = newChunk;
    currentBonusLevelInfo = GetBonusLevelInfo(newChunk, 1);
    DestroyOwner(std::exchange(coinsScoreCanvas, nullptr));
}

void BonusLevelController::LevelManager_OnLevelEnded() {
    // The answer is saved now because creating the next level replaces currentBonusLevelInfo.
    SetIsBonusLevelAfterLevelEnd(currentBonusLevelInfo != nullptr);
    previousChunkType = chunk->GetChunkType();
    StopCounting();
}

void BonusLevelController::SetCoinsScoreCanvas(CoinsScoreCanvas& canvas) {
    coinsScoreCanvas = canvas;
    coinsCollected = 0;
    // A fever time set before this call is lost, so it has to be set afterwards.
    feverModeTime = NO_FEVER;
    EnemyCreature::OnNeedUpdateScore.Add(this, &BonusLevelController::EnemyCreature_OnNeedUpdateScore);
}

void BonusLevelController::StartBonusLevel() {
    if (!currentBonusLevelInfo) return;
    bonusLevelTime = static_cast<float>(currentBonusLevelInfo->timeOnLevel);
    OnBonusLevelInitialized.Raise(*currentBonusLevelInfo);
}

void BonusLevelController::BonusLevelUIController_OnBonusLevelUIShow() {
    if (coinsScoreCanvas) coinsScoreCanvas->Hide(true);
    OnBonusLevelTimeChange.Raise(bonusLevelTime);
}

void BonusLevelController::EnemyCreature_OnNeedUpdateScore(int worth) {
    coinsCollected += worth;
    coinsScoreCanvas->SetScore(coinsCollected);
    OnBonusLevelCoinsCountChange.Raise(coinsCollected);
}

void BonusLevelController::OnUpdate() {
    if (!isBonusLevelStarted) return;
    bonusLevelTime -= Time::Delta();
    // Completion is tested first, so the frame in which time runs out does not also start the
    // fever mode. With a fever time of 5, the first frame below 5 raises the event and the flag
    // stops later ones.
    if (bonusLevelTime < 0.f || Input::WasKeyPressed(Key::V)) {
        CompleteBonusLevel();
    } else if (bonusLevelTime < feverModeTime && !std::exchange(isFeverModeStarted, true)) {
        OnFeverModeStart.Raise();
    }
    // After completion the time has been reset to 0, so listeners get 0 and not a negative
    // remainder, and they get it after OnBonusLevelEnd.
    OnBonusLevelTimeChange.Raise(bonusLevelTime);
}

void BonusLevelController::CompleteBonusLevel() {
    // Counting stops before OnBonusLevelEnd is raised, so scores that its listeners cause are no
    // longer added.
    StopCounting();
    bonusLevelTime = 0.f;
    feverModeTime = NO_FEVER;
    if (coinsScoreCanvas) coinsScoreCanvas->Hide(false);
    OnBonusLevelEnd.Raise();
}

void BonusLevelController::StopCounting() {
    EnemyCreature::OnNeedUpdateScore.Remove(this);
    isBonusLevelStarted = false;
    isFeverModeStarted = false;
}

}  // namespace game
