#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class ClipPlayer;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class AnimationEventSender;
class ClaimGate;
class CustomButton;
class TextSizeLimiter;

// An arrow swings over a dial of multipliers until the player claims. Every few levels one zone holds a gift.
class CoinRouletteController : public Component {
public:
    static constexpr int MIN_MULTIPLIER = 2;
    static constexpr int GIFT_PRIZE_MULTIPLIER = -1;
    static constexpr std::string_view GIFT_PRIZE_TEXT = "???";
    static constexpr const char* LEVEL_COMPLETE_INCOM = "level_complete_income";

    // Once: the coins, where on the screen they start, and the label that counts them down.
    Event<float, Vector2, Label*> OnClaim;

    // Its claims pass through the window's gate.
    void SetUp(float coinsCount, ClaimGate& gate);
    void Hide();
    void DisableButtons();
    float NormalRewardAmount() const { return normalRewardAmount; }

    // For the analytics: 2.5 is "2,50".
    static std::string GetStringMultiplier(float multiplier);

    void Validate(Faults& faults) const override;

private:
    static constexpr const char* FREE_ROULETTE_INCOME = "free_roulette_income";
    static constexpr const char* ADS_ROULETTE_INCOME = "ads_roulette_income";
    static constexpr const char* ROULETTE_RESULT = "roulette_result";

    void OnCreate() override;
    void DrawGift();
    void Show();
    void MoveArrow();
    Routine Swing();
    int MultiplierAt(float angle) const;
    void ShowMultiplier(int multiplier);
    const std::vector<MinMaxValue>& AngleLimits() const;

    void AdsRewardButton_OnClick();
    void FreeRewardButton_OnClick();
    void UsualButton_OnClick();
    void ClaimAtArrow();
    void OpenGift(const std::string& place);
    void ReportClaim(float multiplier, float reward, const std::string& place, const std::string& extra) const;
    void RaiseClaim(float reward, const SceneObject& start, Label& label);

    AnimationList showHideAnimations;
    Handle<UiRect> arrowUiRect;
    AnimationInfo moveArrowAnimationInfo;  // one swing; the curve gives the fraction of the dial

    Handle<CustomButton> adsRewardButton;
    Handle<Label> adsRewardText;
    Handle<TextSizeLimiter> adsTextSizeLimiter;
    Handle<SceneObject> adsRewardCoinTransform;
    Handle<UiRect> adsRewardTransform;

    Handle<CustomButton> freeRewardButton;  // in its place after the first level
    Handle<Label> freeRewardText;
    Handle<TextSizeLimiter> freeRewardTextSizeLimiter;
    Handle<SceneObject> freeRewardCoinTransform;
    Handle<UiRect> freeRewardTransform;

    Handle<CustomButton> usualButton;
    Handle<Label> usualRewardText;
    Handle<SceneObject> usualRewardCoinTransform;
    Handle<UiRect> usualRewardTransform;

    // In degrees. The first range is the whole dial, and each later one multiplies by one more.
    Handle<SceneObject> usualRouletteGroup;
    std::vector<MinMaxValue> usualMinMaxAngleLimits;
    Handle<SceneObject> giftRouletteGroup;
    std::vector<MinMaxValue> giftMinMaxAngleLimits;
    MinMaxValue giftMinMaxAngle;

    Handle<BaseAnimation> hideGiftAnimation;
    Handle<BaseAnimation> giftBackThingsHideAnimation;
    Handle<Label> giftRewardText;
    Handle<UiRect> giftRewardTransform;
    Handle<ClipPlayer> giftOpenAnimation;  // its one event pays the prize
    Handle<AnimationEventSender> giftAnimationEventSender;

    Handle<ClaimGate> claimGate;
    RoutineId animationRoutine = RoutineId::None;
    bool isRouletteWithGift = false;
    bool isFreeReward = false;
    int currentMultiplier = 0;
    float normalRewardAmount = 0.f;
    float giftRewardAmount = 0.f;

    AUTHORED(CoinRouletteController, Component, showHideAnimations, arrowUiRect, moveArrowAnimationInfo,
             adsRewardButton, adsRewardText, adsTextSizeLimiter, adsRewardCoinTransform, adsRewardTransform,
             freeRewardButton, freeRewardText, freeRewardTextSizeLimiter, freeRewardCoinTransform, freeRewardTransform,
             usualButton, usualRewardText, usualRewardCoinTransform, usualRewardTransform, usualRouletteGroup,
             usualMinMaxAngleLimits, giftRouletteGroup, giftMinMaxAngleLimits, giftMinMaxAngle, hideGiftAnimation,
             giftBackThingsHideAnimation, giftRewardText, giftRewardTransform, giftOpenAnimation,
             giftAnimationEventSender);
};

}  // namespace game
