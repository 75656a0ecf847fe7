/*
 * Swings an arrow over a dial and turns the zone it stops in into a reward. SetUp picks the dial
 * and the offer, then starts the routine, which updates currentMultiplier every frame; a claim
 * stops the routine and uses the last value. The claim gate comes from outside, so these buttons
 * compete with any others that use it. This code reports the reward and raises OnClaim, but stores
 * no coins itself.
 */
#include "interface/endlevel/coin_roulette_controller.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/analytics_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "creatures/animation/animation_event_sender.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/ui.h"
#include "interface/endlevel/claim_gate.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/widgets/fitting/text_size_limiter.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"

namespace game {

REGISTER(CoinRouletteController);

void CoinRouletteController::OnCreate() {
    adsRewardButton->OnClick().Add(this, &Self::AdsRewardButton_OnClick);
    freeRewardButton->OnClick().Add(this, &Self::FreeRewardButton_OnClick);
    usualButton->OnClick().Add(this, &Self::UsualButton_OnClick);
}

void CoinRouletteController::SetUp(float coinsCount, ClaimGate& gate) {
    const int completedLevels = ProgressManager::SummaryLastCompletedLevel();
    const int giftFrequency = AbTestController::GiftInCoinRouletteFrequency();
    claimGate = gate;
    normalRewardAmount = coinsCount;
    // Free only when exactly one level has been completed.
    isFreeReward = completedLevels == 1;
    // A frequency of 3 brings the gift after levels 3, 6 and 9. Zero turns it off, and is tested
    // first because a remainder by zero is undefined.
    isRouletteWithGift = giftFrequency != 0 && completedLevels % giftFrequency == 0;
    usualRouletteGroup->SetActive(!isRouletteWithGift);
    giftRouletteGroup->SetActive(isRouletteWithGift);
    if (isRouletteWithGift) DrawGift();
    usualRewardText->SetText(ToCompactNumber(coinsCount));
    usualRewardTransform->RebuildLayout();
    // Started after the flags and the reward are set, since the swing reads them to choose the
    // dial and the text.
    MoveArrow();
    Show();
}

void CoinRouletteController::DrawGift() {
    // Drawn once per set-up, so the amount paid is the one written on the gift. A normal reward of
    // 100 with coefficients 2 and 4 gives between 200 and 400.
    giftRewardAmount = Random::Range(AbTestController::SliderPrizeMinCoefficient() * normalRewardAmount,
                                     AbTestController::SliderPrizeMaxCoefficient() * normalRewardAmount);
    giftRewardText->SetText(ToCompactNumber(giftRewardAmount));
    giftRewardTransform->RebuildLayout();
}

void CoinRouletteController::Show() {
    freeRewardButton->Owner().SetActive(isFreeReward);
    adsRewardButton->Owner().SetActive(!isFreeReward);
    usualButton->Owner().SetActive(!isFreeReward);
    // Only the buttons on offer add their animations; Hide later plays the same list.
    showHideAnimations.emplace_back((isFreeReward ? freeRewardButton : adsRewardButton)->ShowHideAnimation());
    if (!isFreeReward) {
        AdsManager::TrackRewardedOffer(AD_REWARDED_COINS_ROULETTE);
        showHideAnimations.emplace_back(usualButton->ShowHideAnimation());
    }
    BaseAnimationExtensions::Show(showHideAnimations);
}

void CoinRouletteController::Hide() {
    if (currentMultiplier == GIFT_PRIZE_MULTIPLIER) hideGiftAnimation->Hide();
    BaseAnimationExtensions::Hide(showHideAnimations);
    StopRoutine(animationRoutine);
}

void CoinRouletteController::DisableButtons() {
    for (CustomButton* button : {adsRewardButton, freeRewardButton, usualButton}) button->Lock();
}

void CoinRouletteController::MoveArrow() {
    // Two routines at once would both turn the arrow, so the old one is stopped first.
    StopRoutine(animationRoutine);
    animationRoutine = StartRoutine(Swing());
}

// Endless until stopped. The first range is the whole dial, and time is the fraction of a swing:
// with a duration of 2, a frame of 0.1 adds 0.05. After reaching 1 it starts again from 0.
Routine CoinRouletteController::Swing() {
    const MinMaxValue dial = AngleLimits().front();
    for (float time = 0.f;; time = time < 1.f ? time : 0.f) {
        time += Time::Delta() / moveArrowAnimationInfo.duration;
        // With a minimum of -90 and a Delta() of 180, a curve value of 0.25 gives -45.
        const float angle = dial.minValue + moveArrowAnimationInfo.curve.Evaluate(time) * dial.Delta();
        arrowUiRect->Owner().SetLocalEulerAngles({0.f, 0.f, angle});
        ShowMultiplier(MultiplierAt(angle));
        co_await NextFrame{};
    }
}

const std::vector<MinMaxValue>& CoinRouletteController::AngleLimits() const {
    return isRouletteWithGift ? giftMinMaxAngleLimits : usualMinMaxAngleLimits;
}

int CoinRouletteController::MultiplierAt(float angle) const {
    // The gift zone lies within the dial's first range and may overlap others, so it is tested
    // before them.
    if (isRouletteWithGift && giftMinMaxAngle.IsContain(angle)) return GIFT_PRIZE_MULTIPLIER;
    // Searched from the back, so where ranges overlap the later one wins: an angle in ranges 1 and
    // 3 gives MIN_MULTIPLIER + 3. Range 0 covers the whole dial and needs no test, as it is the
    // fallback.
    for (int index = static_cast<int>(AngleLimits().size()) - 1; index > 0; --index) {
        if (AngleLimits()[index].IsContain(angle)) return MIN_MULTIPLIER + index;
    }
    return MIN_MULTIPLIER;
}

void CoinRouletteController::ShowMultiplier(int multiplier) {
    // Stores the new value and stops if nothing changed, which spares a layout rebuild in every
    // frame spent within one zone.
    if (std::exchange(currentMultiplier, multiplier) == multiplier) return;
    const std::string text = multiplier == GIFT_PRIZE_MULTIPLIER
                                 ? std::string(GIFT_PRIZE_TEXT)
                                 : ToCompactNumber(normalRewardAmount * static_cast<float>(multiplier));
    (isFreeReward ? freeRewardText : adsRewardText)->SetText(text);
    (isFreeReward ? freeRewardTextSizeLimiter : adsTextSizeLimiter)->SetTextSize(text);
    (isFreeReward ? freeRewardTransform : adsRewardTransform)->RebuildLayout();
}

void CoinRouletteController::AdsRewardButton_OnClick() {
    // Tested before the arrow stops, because ClaimThroughAd does nothing on a gate that is not
    // open and would never set the arrow moving again.
    if (!claimGate->IsOpen()) return;
    // Stopped before the ad, so the multiplier is the one at the click. Without a reward the arrow
    // starts a new swing.
    StopRoutine(animationRoutine);
    claimGate->ClaimThroughAd(AD_REWARDED_COINS_ROULETTE, WhileAlive([this] { ClaimAtArrow(); }),
                              WhileAlive([this] { MoveArrow(); }));
}

void CoinRouletteController::FreeRewardButton_OnClick() {
    if (claimGate->TryClaim()) ClaimAtArrow();
}

void CoinRouletteController::UsualButton_OnClick() {
    if (!claimGate->TryClaim()) return;
    DisableButtons();
    // Reported before the claim is raised, so the balance in the report is the one from before any
    // listener adds the reward.
    ReportClaim(1.f, normalRewardAmount, LEVEL_COMPLETE_INCOM, {});
    TutorialLogsManager::LogTutorialEvent(TutorialNames::CLAIM_TAP);
    RaiseClaim(normalRewardAmount, *usualRewardCoinTransform, *usualRewardText);
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_AFTER_WIN_WINDOW);
}

void CoinRouletteController::ClaimAtArrow() {
    // Freezes currentMultiplier, which everything below relies on; after a free claim the arrow is
    // still swinging here.
    StopRoutine(animationRoutine);
    DisableButtons();
    TutorialLogsManager::LogTutorialEvent(TutorialNames::CLAIM_TAP);
    const std::string place = isFreeReward ? FREE_ROULETTE_INCOME : ADS_ROULETTE_INCOME;
    // The gift value is a marker, not a factor, so it must leave before the multiplication. This
    // path shows no interstitial either.
    if (currentMultiplier == GIFT_PRIZE_MULTIPLIER) return OpenGift(place);

    const auto multiplier = static_cast<float>(currentMultiplier);
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_WIN_WINDOW_SKIP);
    // A normal reward of 100 at multiplier 3 is reported and claimed as 300.
    ReportClaim(multiplier, normalRewardAmount * multiplier, place, GetStringMultiplier(multiplier));
    RaiseClaim(normalRewardAmount * multiplier, isFreeReward ? *freeRewardCoinTransform : *adsRewardCoinTransform,
               isFreeReward ? *freeRewardText : *adsRewardText);
}

void CoinRouletteController::OpenGift(const std::string& place) {
    // The factor is worked out backwards for the report: a gift of 250 on a normal reward of 100
    // is 2.5. A normal reward of 0 gives 0 instead of a division by zero.
    const float multiplier = normalRewardAmount > 0.f ? giftRewardAmount / normalRewardAmount : 0.f;
    ReportClaim(multiplier, giftRewardAmount, place, GetStringMultiplier(multiplier));
    giftBackThingsHideAnimation->Hide();
    // The claim waits for an event from the opening animation. The handler is added before Play so
    // that no event is missed, and removes itself so that a later one cannot claim again.
    giftAnimationEventSender->OnEvent.Add(this, [this] {
        giftAnimationEventSender->OnEvent.Remove(this);
        RaiseClaim(giftRewardAmount, giftRewardTransform->Owner(), *giftRewardText);
    });
    giftOpenAnimation->Play();
}

void CoinRouletteController::ReportClaim(float multiplier, float reward, const std::string& place,
                                         const std::string& extra) const {
    const auto percentOf = AnalyticsManager::GetMoneyPercent;
    // The multiplier is rounded up to a whole number here, so a gift worth 2.5 counts as 3; the
    // exact one travels in extra.
    QuorKitController::TrackEvent(ROULETTE_RESULT, CeilToInt(multiplier), percentOf(normalRewardAmount));
    QuorKitController::SoftInCome(percentOf(reward), percentOf(ProgressManager::CoinsCount()), place, extra);
}

void CoinRouletteController::RaiseClaim(float reward, const SceneObject& start, Label& label) {
    // Listeners get the amount, the point to fly from and the label.
    OnClaim.Raise(reward, Vector2(start.Position()), &label);
}

std::string CoinRouletteController::GetStringMultiplier(float multiplier) {
    // Two decimals behind a comma: 2.5 becomes 250 and then "2,50".
    return std::to_string(FloorToInt(multiplier * 100.f)).insert(1, ",");
}

void CoinRouletteController::Validate(Faults& faults) const {
    // Swing takes the first range without a check, so an empty dial would be undefined behavior.
    faults.Require(!usualMinMaxAngleLimits.empty() && !giftMinMaxAngleLimits.empty(),
                   "each dial needs its whole range");
    // The duration divides the frame time in Swing.
    faults.Require(moveArrowAnimationInfo.duration > 0.f, "a swing must take some time");
    // The arrow only ever sweeps the first range, so a zone outside it could never be stopped at.
    const auto isOnDial = [](const std::vector<MinMaxValue>& dial, const MinMaxValue& zone) {
        // An empty dial passes here, as the first requirement reports it already.
        return dial.empty() || (zone.minValue >= dial.front().minValue && zone.maxValue <= dial.front().maxValue);
    };
    for (const auto* dial : {&usualMinMaxAngleLimits, &giftMinMaxAngleLimits}) {
        faults.Require(std::ranges::all_of(*dial, [&](const MinMaxValue& zone) { return isOnDial(*dial, zone); }),
                       "each range of a dial must lie within its first one");
    }
    faults.Require(isOnDial(giftMinMaxAngleLimits, giftMinMaxAngle), "giftMinMaxAngle must lie within the gift dial");
}

}  // namespace game
