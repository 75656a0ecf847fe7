#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"
#include "interface/hud/flights/flight_info.h"
#include "interface/hud/world/base_score_canvas.h"

namespace engine {
class Canvas;
class Label;
class UiImage;
}  // namespace engine

namespace game {

// The count of an infinite level, which has no goal, and the announcer of its prizes.
class InfiniteScoreCanvas : public BaseScoreCanvas {
public:
    void SetMaxScore(int) override {}
    void SetAimIcon(Sprite*) override {}
    void SetScore(int score, bool isImmediate) override;
    // Shows a prize and flies it to its bar, which stood at `startValue`.
    void ShowAnnouncer(float startValue, float reward, RewardType rewardType);

private:
    void OnStart() override;
    void DressForStage();
    void FlyPrize(float startValue, float reward, RewardType rewardType) const;

    float distanceFromCameraForValueFly = 2.5f;
    Handle<UiImage> backgroundImage;
    Handle<UiImage> announcerBackgroundImage;
    float delayForStartValueAnimation = 0.5f;
    CoinAnimationInfo coinAnimationInfo;
    Handle<Label> scoreText;
    Handle<Label> announcerRewardText;
    Handle<Canvas> announcerCanvas;
    Handle<UiRect> announcerUiRect;
    Handle<UiImage> rewardImage;
    Handle<UiImage> foodIconImage;
    AnimationList showHideAnnouncerAnimations;

    AUTHORED(InfiniteScoreCanvas, BaseScoreCanvas, distanceFromCameraForValueFly, backgroundImage,
             announcerBackgroundImage, delayForStartValueAnimation, coinAnimationInfo, scoreText, announcerRewardText,
             announcerCanvas, announcerUiRect, rewardImage, foodIconImage, showHideAnnouncerAnimations);
};

}  // namespace game
