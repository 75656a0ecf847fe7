/*
 * Turns the level's eaten count into rewards and a progress value. Each score change moves the
 * progress by a fixed step per creature, then pays for each threshold reached and aims at the next
 * one. Initialize checks the table once and empties an unusable one, after which just the count
 * and the finish tutorial are still reported. currentScore must be up to date before
 * ChangeRewardInfo runs, because the step is worked out from what is left to eat.
 */
#include "core/modes/infinite/infinite_game_component_system.h"

#include "core/config/ab_test_controller.h"
#include "core/config/remote_config_helper.h"
#include "core/input/joystick.h"
#include "core/level/level.h"
#include "core/progress/progress_manager.h"
#include "interface/hud/world/infinite_score_canvas.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(InfiniteGameComponentSystem);

namespace {

constexpr float MOST_CHESTS_IN_A_REWARD = 100.f;

}  // namespace

void InfiniteGameComponentSystem::Initialize(CreatureChunk& chunk, Level& level) {
    if (!level.IsInfinite()) return;
    BaseLevelComponentSystem::Initialize(chunk, level);
    infiniteScoreCanvas = dynamic_cast<InfiniteScoreCanvas*>(level.ScoreCanvas());
    baseEatenCreaturesCount = chunk.CreaturesEatenForWin();
    infiniteRewardInfo = AbTestController::InfiniteRewardInfo();
    // Thresholds are multiples of the chunk's goal, so the goal has to be read before this check.
    // Emptying the table makes HasRewards false, which keeps ChangeRewardInfo and PayDueRewards
    // from running without an entry to read.
    if (!infiniteRewardInfo.IsUsable(baseEatenCreaturesCount)) infiniteRewardInfo = {};

    Level::OnScoreChanged.Add(this, &InfiniteGameComponentSystem::Level_OnScoreChanged);
    Level::OnScoreReset.Add(this, &InfiniteGameComponentSystem::Level_OnScoreReset);
    isInitialized = true;
    if (HasRewards()) ChangeRewardInfo(0);
    OnInfiniteGameInitialized.Raise(*this);
}

int InfiniteGameComponentSystem::GetNeededEatenCreaturesByRewardIndex(int index) const {
    return infiniteRewardInfo.Threshold(index, baseEatenCreaturesCount);
}

InfiniteGameComponentSystem::Reward InfiniteGameComponentSystem::GetRewardByRewardIndex(int index) const {
    const std::vector<RewardInfo>& table = infiniteRewardInfo.rewardInfos;
    // Past the end the last entry repeats. An empty table would give -1 here, hence the need to
    // ask HasRewards first.
    const int listed = std::min(index, static_cast<int>(table.size()) - 1);
    RewardInfo entry = table[listed];

    // The first stage has no chests; it pays the coins of the entry before once more.
    if (entry.rewardType != RewardType::Coins &&
        ProgressManager::EvolutionStateInBranch() == EvolutionState::Bacteria) {
        entry = table[std::max(listed - 1, 0)];
        entry.rewardType = RewardType::Coins;
    }
    // Chests are whole and capped: 2.7 gives 2, 250 gives 100 and a negative value gives 0.
    if (entry.rewardType != RewardType::Coins)
        return {entry.rewardType, std::trunc(Clamp(entry.rewardValue, 0.f, MOST_CHESTS_IN_A_REWARD))};

    const UnitPrice* unit = RemoteConfigHelper::TryGetCurrentUnitPrice();
    // Coins round up: a value of 0.25 with a level reward of 50 is 12.5, so 13 are paid. Without a
    // unit price the value itself is the amount.
    return {RewardType::Coins, std::ceil(std::max(entry.rewardValue, 0.f) * (unit ? unit->LevelReward() : 1.f))};
}

// With three entries, index 5 reads entry 2 for the reward but keeps 5 for the threshold, which
// goes on growing. The step spreads the bar over what is left: at score 10 with the next threshold
// at 30, each creature adds 1/20. The lower bound of 1 avoids a zero or negative divisor when the
// score has already passed that threshold.
void InfiniteGameComponentSystem::ChangeRewardInfo(int index) {
    rewardInfoIndex = std::min(index, static_cast<int>(infiniteRewardInfo.rewardInfos.size()) - 1);
    rewardInfoUnlimitedIndex = index;
    creaturesCountForReward = GetNeededEatenCreaturesByRewardIndex(index);
    addedProgressByOneScore = 1.f / std::max(static_cast<float>(creaturesCountForReward) - currentScore, 1.f);
}

void InfiniteGameComponentSystem::Level_OnScoreChanged(int score) {
    const float lastScore = std::exchange(currentScore, static_cast<float>(score));
    currentRewardProgress += (currentScore - lastScore) * addedProgressByOneScore;
    OnProgressChanged.Raise(score);
    if (HasRewards() && score >= creaturesCountForReward) PayDueRewards(score);
    if (score >= eatenCreaturesCountForFinishButtonTutorial && !ProgressManager::IsFinishButtonTutorialShown())
        ShowFinishTutorial();
}

// The rewards paid stay paid: the bar now fills from the count left by the death up to the same next threshold.
void InfiniteGameComponentSystem::Level_OnScoreReset() {
    currentScore = static_cast<float>(currentLevel->CreaturesConsumed());
    currentRewardProgress = 0.f;
    if (HasRewards()) ChangeRewardInfo(rewardInfoUnlimitedIndex);
    OnProgressChanged.Raise(currentLevel->CreaturesConsumed());
}

// One jump in score can reach several thresholds, so they are paid one by one. While another is
// still due, the progress is set to full before listeners hear of it, so the bar shows each reward
// as reached. The loop ends because each payment raises the threshold, which IsUsable has tested.
void InfiniteGameComponentSystem::PayDueRewards(int score) {
    while (score >= creaturesCountForReward) {
        GetCurrentReward();
        if (score >= creaturesCountForReward) currentRewardProgress = 1.f;
        OnProgressChanged.Raise(score);
    }
}

void InfiniteGameComponentSystem::GetCurrentReward() {
    const Reward reward = GetRewardByRewardIndex(rewardInfoIndex);
    const float heldBefore = Pay(reward);
    if (infiniteScoreCanvas) infiniteScoreCanvas->ShowAnnouncer(heldBefore, reward.amount, reward.type);
    currentRewardProgress = 0.f;
    // This must follow the payment, since it moves rewardInfoIndex, from which the reward was
    // read.
    ChangeRewardInfo(rewardInfoUnlimitedIndex + 1);
    OnRewardGot.Raise();
}

float InfiniteGameComponentSystem::Pay(const Reward& reward) {
    if (IsChest(reward.type)) {
        return static_cast<float>(
            ProgressManager::AddChestsWithoutValueBarUpdates(reward.type, TruncateToInt(reward.amount)));
    }
    if (reward.type != RewardType::Coins) {
        Log::Error("Unknown handler for reward type {0}", EnumName(reward.type));
        return 0.f;
    }
    // Read before the coins are added, because the announcer is given the amount held before the
    // reward.
    const float heldBefore = ProgressManager::CoinsCount();
    currentLevel->CoinsEarned(reward.amount);
    ProgressManager::AddCoinsWithoutValueBarUpdates(reward.amount);
    return heldBefore;
}

void InfiniteGameComponentSystem::ShowFinishTutorial() {
    OnNeedShowFinishTutorial.Raise();
    if (Joystick::IsInstanceExist()) Joystick::Instance().OnPointerUp();
    // Saved at once, so the next score change does not raise the tutorial again.
    // FinishButtonClicked saves it too, so a player who finishes early is not taught later.
    ProgressManager::SetIsFinishButtonTutorialShown(true);
}

void InfiniteGameComponentSystem::FinishButtonClicked() {
    currentLevel->PreCompleteLevel();
    ProgressManager::SetIsFinishButtonTutorialShown(true);
}

}  // namespace game
