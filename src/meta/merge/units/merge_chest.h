#pragma once

#include "core/game.h"
#include "meta/merge/units/countdown.h"
#include "meta/merge/units/unit_info.h"

namespace game {

// A chest on the board, which can be opened for coins once its wait is over. Its chunk index is its kind.
// A kind that the chest table lacks is ready at once, and empty.
class MergeChest : public UnitInfo {
public:
    static constexpr std::string_view CHEST_OPEN = "chest_open";
    static constexpr std::string_view OPEN = "Open";
    static constexpr std::string_view MERGE_CHEST_ALERT_KEY = "mergechest_alert";

    void Initialize(int stateIndex, bool shouldSpawnEgg, DateTime startTime, float completePercent) override;
    bool CanOpen() const override { return canOpen; }
    int LeftTime() const override { return Wait().LeftSeconds(); }
    float CompletePercent() const override { return Wait().CompletePercent(); }
    void SkipTime(int secondsToSkip) override;
    bool CanMerge(const UnitInfo& mergeUnit, const UnitInfo* mainUnit) override;

    float RewardCoefficient() const { return rewardCoefficient; }
    // What it holds, in coins, at the present main unit.
    float Reward() const;
    // Takes it off the board, where it must be the held unit, and offers its reward.
    void OpenChest();
    void ShowButton();
    void EndTimer() { spawnTime = Clock::Now().AddSeconds(-totalSeconds); }

private:
    void OnUpdate() override;
    Countdown Wait() const { return {spawnTime, totalSeconds}; }
    void Refresh();
    void Vanish();

    CountdownDisplay display;
    Handle<UiImage> image;  // the sign that it is ready
    Handle<EffectHandler> chestOpenEffect;
    bool canMerge = true;
    float unitDestroyDelay = 0.f;  // seconds after the opening

    int totalSeconds = 0;
    float rewardCoefficient = 0.f;
    bool shouldUpdate = false;
    bool canOpen = false;

    AUTHORED(MergeChest, UnitInfo, Inlined(display), image, chestOpenEffect, canMerge, unitDestroyDelay);
};

}  // namespace game
