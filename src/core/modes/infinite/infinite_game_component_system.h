#pragma once

#include "core/level/systems/base_level_component_system.h"
#include "core/modes/infinite/infinite_reward_info.h"

namespace game {

class InfiniteScoreCanvas;

// The infinite mode: pays a reward each time the eaten count reaches the next threshold, until the player finishes.
class InfiniteGameComponentSystem : public BaseLevelComponentSystem {
public:
    struct Reward {
        RewardType type = RewardType::Coins;
        float amount = 0.f;
    };

    static inline Event<InfiniteGameComponentSystem&> OnInfiniteGameInitialized;
    Event<int /*eaten*/> OnProgressChanged;
    Event<> OnRewardGot;
    Event<> OnNeedShowFinishTutorial;

    // Stays silent unless the level is infinite.
    void Initialize(CreatureChunk& chunk, Level& level) override;
    void FinishButtonClicked();

    bool IsInitialized() const { return isInitialized; }
    // Without a usable table nothing is ever paid, and the two functions below must not be asked.
    bool HasRewards() const { return !infiniteRewardInfo.rewardInfos.empty(); }
    int GetNeededEatenCreaturesByRewardIndex(int index) const;
    Reward GetRewardByRewardIndex(int index) const;
    int CurrentRewardInfoIndex() const { return rewardInfoIndex; }
    // How far it is from the last reward to the next, from 0 to 1.
    float CurrentRewardProgress() const { return currentRewardProgress; }

private:
    void Level_OnScoreChanged(int score);
    void Level_OnScoreReset();
    void ChangeRewardInfo(int index);
    void PayDueRewards(int score);
    void GetCurrentReward();
    // Returns how much of that kind the player held before.
    float Pay(const Reward& reward);
    void ShowFinishTutorial();

    int eatenCreaturesCountForFinishButtonTutorial = 10;

    InfiniteRewardInfo infiniteRewardInfo;
    Handle<InfiniteScoreCanvas> infiniteScoreCanvas;
    int baseEatenCreaturesCount = 0;
    int creaturesCountForReward = 0;
    int rewardInfoIndex = 0;           // stays on the table's last entry
    int rewardInfoUnlimitedIndex = 0;  // how many rewards were paid
    float currentScore = 0.f;
    float addedProgressByOneScore = 0.f;
    float currentRewardProgress = 0.f;
    bool isInitialized = false;

    AUTHORED(InfiniteGameComponentSystem, BaseLevelComponentSystem, eatenCreaturesCountForFinishButtonTutorial);
};

}  // namespace game
