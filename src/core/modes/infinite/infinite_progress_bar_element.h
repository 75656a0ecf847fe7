#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Label;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

class BaseAnimation;

struct RewardSpriteInfo {
    float spriteScale = 1.f;

    RECORD(spriteScale);
};

// One coming reward on the infinite mode's bar: what it is, and how much must be eaten for it.
class InfiniteProgressBarElement : public Component {
public:
    static constexpr int UPDATES_COUNT_FOR_DISABLE_LAYOUTS = 2;

    void SetReward(int neededToEat, float reward, RewardType type);
    void Show();
    void Hide(Action callback);
    // Slides there.
    void SetXLocalPosition(float x);
    Vector3 RewardIconPosition() const;

    int RewardIndex() const { return rewardIndex; }
    void SetRewardIndex(int index) { rewardIndex = index; }

private:
    void OnStart() override;
    // Once it is laid out, the element needs no more layout work.
    Routine DisableLayoutsSoon();

    Handle<UiImage> foodIconImage;
    AnimationInfo moveAnimationInfo;
    std::vector<Handle<BaseAnimation>> showHideAnimations;
    Handle<Label> neededToEatText;
    Handle<Label> rewardText;
    std::vector<Handle<UiRect>> layoutsForRebuild;
    Handle<UiImage> rewardImage;
    std::map<RewardType, RewardSpriteInfo> spriteInfoByRewardType;

    Tween tween;
    int rewardIndex = 0;

    AUTHORED(InfiniteProgressBarElement, Component, foodIconImage, moveAnimationInfo, showHideAnimations,
             neededToEatText, rewardText, layoutsForRebuild, rewardImage, spriteInfoByRewardType);
};

}  // namespace game
