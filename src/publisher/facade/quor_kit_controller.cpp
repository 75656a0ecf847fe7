/*
 * Forwards the game's calls to QuorKit, for the most part with the arguments unchanged. What it
 * adds is a stored flag that holds back interstitials and the banner, a stored level number that
 * keeps a start from being reported twice, and the passing of a rewarded result to the caller and
 * then to subscribers. The rating prompt is the step that opens the ad gate, so the show methods
 * depend on it or on a direct call to SetIsAdsAvailable.
 */
#include "publisher/facade/quor_kit_controller.h"

#include "core/progress/stored_values.h"
#include "publisher/config/remote_config.h"
#include "publisher/facade/native_android_review_manager.h"
#include "publisher/sdk/quor_kit.h"
#include "publisher/sdk/runtime_info.h"

namespace game {

namespace {

constexpr StoredFlag IS_ADS_AVAILABLE{"is_ads_available"};
constexpr StoredFlag IS_FROM_QUORKIT{"is_from_quorkit", true};
// The number is kept as text. Completing a level writes it empty, which matches no level number,
// so the next start is reported.
constexpr std::string_view LAST_STARTED_LEVEL = "last_started_level";

Global<bool> isAdsEnabledInDebug{true};

// Both entries are added even when their strings are empty. The keys are part of what is reported,
// so renaming them changes the data.
CustomData ToCustomData(const ItemQuorKitAnalyticInfo& info) {
    return {{"type", info.type}, {"source", info.source}};
}

}  // namespace

bool QuorKitController::IsAdsAvailable() {
    return IS_ADS_AVAILABLE.Get();
}
void QuorKitController::SetIsAdsAvailable(bool isAvailable) {
    IS_ADS_AVAILABLE.Set(isAvailable);
}

// The gate opens first and stays open whatever the prompts do: a false result still lets the next
// ShowInterstitial through. The result speaks for the store's prompt alone, not for the popup
// shown before it.
bool QuorKitController::ShowRateUsPopup() {
    SetIsAdsAvailable(true);
    QuorKit::showCustomRateAppPopup(0);
    return NativeAndroidReviewManager::ShowReview();
}

void QuorKitController::ShowInterstitial(std::string_view place) {
    // With the gate closed the request is dropped, not queued. The caller has to ask again once
    // the gate is open.
    if (IsAdsAvailable()) QuorKit::showInterstitial(place);
}
void QuorKitController::ShowBanner() {
    if (IsAdsAvailable()) QuorKit::showBanner();
}
void QuorKitController::HideBanner() {
    // Hiding ignores the gate, so a banner shown earlier can still be taken down after the gate
    // has been closed.
    QuorKit::hideBanner();
}

void QuorKitController::ShowRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
    // Taken before the ad is shown, so the result goes to those subscribed now. A listener added
    // while the ad is on screen hears nothing of this one.
    const auto tellListeners = OnRewardClose.PresentListeners();
    // The answer goes unused: the show asks again, and within the half second gets this one.
    QuorKit::isRewardedAvailable(place);
    QuorKit::showRewarded(place, [callback = std::move(onCloseCallback), tellListeners](bool isRewarded) {
        // The callback may be empty. It runs guarded because an exception leaving it here would
        // skip the line below, and the listeners would never learn the result.
        if (callback) Guarded([&] { callback(isRewarded); });
        tellListeners(isRewarded);
    });
}
bool QuorKitController::IsRewardedAvailable(std::string_view place) {
    return QuorKit::isRewardedAvailable(place);
}
std::string_view QuorKitController::AvailableStringForRewarded(std::string_view place) {
    // Both results are string literals, so the returned view stays valid for as long as the
    // program runs.
    return IsRewardedAvailable(place) ? "available" : "unavailable";
}

// Only the last started number is remembered. Starting level 7 twice with canResend false reports
// it once; starting 7, then 8, then 7 reports all three, since 8 has replaced 7 in between. The
// comparison is made on text, so it relies on the number being stored just as std::to_string
// writes it.
void QuorKitController::TrackLevelStarted(int levelNumber, bool canResend, std::string_view tag) {
    const std::string number = std::to_string(levelNumber);
    if (canResend || LastStartedLevel() != number) QuorKit::trackLevelStarted(tag, levelNumber);
    // Must follow the comparison above: stored any earlier, the number would equal itself and no
    // start would be reported without canResend.
    SetLastStartedLevel(number);
}
void QuorKitController::TrackLevelCompleted(int levelNumber, std::string_view tag) {
    QuorKit::trackLevelCompleted(tag, levelNumber, 0);
    // Clearing the number lets a replay of the same level count as a new start.
    SetLastStartedLevel({});
}
void QuorKitController::TrackLevelFailed(int levelNumber, std::string_view tag) {
    // The stored number is left alone here. A retry after a failure is therefore a repeat of the
    // same start, and is reported only when canResend is true.
    QuorKit::trackLevelFailed(tag, levelNumber, 0);
}
std::string QuorKitController::LastStartedLevel() {
    return CustomPrefs::GetString(LAST_STARTED_LEVEL);
}
void QuorKitController::SetLastStartedLevel(std::string_view levelNumber) {
    CustomPrefs::SetString(LAST_STARTED_LEVEL, levelNumber);
}
void QuorKitController::TrackExtraLevelStarted() {
    QuorKit::trackLevelExtraStarted();
}
void QuorKitController::TrackLevelExtraCompleted() {
    QuorKit::trackLevelExtraCompleted(0);
}
void QuorKitController::TrackLevelExtraFailed() {
    QuorKit::trackLevelExtraFailed(0);
}
void QuorKitController::TrackChunkStarted(std::string_view name, int sequenceNumber) {
    QuorKit::trackChunkStarted(name, sequenceNumber);
}
void QuorKitController::TrackChunkCompleted(const CustomData& customData) {
    QuorKit::trackChunkCompleted(customData);
}
void QuorKitController::TrackChunkFailed(const CustomData& customData) {
    QuorKit::trackChunkFailed(customData);
}

void QuorKitController::TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                                  const CustomData& customData) {
    QuorKit::trackItem(item, ownedItems, source, customData);
}
void QuorKitController::TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                                  const ItemQuorKitAnalyticInfo& info) {
    // The conversion selects the overload that takes a CustomData. Passing info on as it is would
    // call this same method again without end.
    TrackItem(item, ownedItems, source, ToCustomData(info));
}
void QuorKitController::TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                                      const CustomData& customData) {
    QuorKit::trackItemLoss(item, ownedItems, source, customData);
}
void QuorKitController::TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                                      const ItemQuorKitAnalyticInfo& info) {
    TrackItemLoss(item, ownedItems, source, ToCustomData(info));
}
void QuorKitController::UnlockItem(std::string_view item) {
    // Uses the form of trackItem that takes the name alone, so an unlock carries no owned count,
    // source or custom data.
    QuorKit::trackItem(item);
}

void QuorKitController::SoftInCome(int amount, int total, std::string_view place, std::string_view extra) {
    QuorKit::trackSoftIncome(amount, total, place, extra);
}
void QuorKitController::SoftOutCome(int amount, int total, std::string_view place) {
    QuorKit::trackSoftOutcome(amount, total, place);
}
void QuorKitController::HardInCome(int amount, int total, std::string_view place) {
    QuorKit::trackHardIncome(amount, total, place);
}
void QuorKitController::HardOutCome(int amount, int total, std::string_view place) {
    QuorKit::trackHardOutcome(amount, total, place);
}

void QuorKitController::TrackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
    QuorKit::trackTutorialStep(tutorialName, stepName);
}
void QuorKitController::TrackEvent(std::string_view eventName, int param1Int, int param2Int, std::string_view param1Str,
                                   std::string_view param2Str) {
    QuorKit::trackEvent(eventName, param1Int, param2Int, param1Str, param2Str);
}
void QuorKitController::TrackTag(std::string_view eventName, std::string_view tag, int param1Int, int param2Int,
                                 std::string_view param1Str, std::string_view param2Str) {
    QuorKit::trackTagEvent(eventName, tag, param1Int, param2Int, param1Str, param2Str);
}
void QuorKitController::TrackClick(std::string_view screenName, std::string_view buttonName) {
    QuorKit::trackClick(screenName, buttonName, 0, std::nullopt);
}
void QuorKitController::TrackRewardedOffer(std::string_view place) {
    QuorKit::trackRewardedOffer(place, "", QKEventLimit::Enabled);
}
void QuorKitController::TrackAppLoaded() {
    QuorKit::trackApplicationLoaded();
}

std::string QuorKitController::GetLocalizedString(std::string_view key, TextValue val1, TextValue val2, TextValue val3,
                                                  TextValue val4, TextValue val5) {
    // The texts carry a line break as two characters, a backslash and the letter n, which become
    // one real line break. This is done after the values are filled in, so the same pair inside a
    // value is turned into a break too.
    return Replace(QuorKit::getLocalizedString(key, val1, val2, val3, val4, val5), "\\n", "\n");
}

void QuorKitController::OpenSupport() {
    QuorKit::OpenSupportPage("");
}
void QuorKitController::RevokeGdprConsent() {
    QuorKit::revokeGdprConsent();
}
bool QuorKitController::IsNeedShowGdpr() {
    // The SDK's answer may be absent, and that counts as no: a caller that asks too early gets
    // false rather than an error, and has to ask again later.
    return QuorKit::isGdprApplicable().value_or(false);
}

bool QuorKitController::IsInitialized() {
    return QuorKit::isInitialized();
}
std::string QuorKitController::QuorKitVersion() {
    return fmt::format("{}.{}", QuorKit::runtimeInfo().version, QuorKit::remoteConfig().runtime.segment);
}
void QuorKitController::RequestConfigMigration(std::string_view newConfigVersion) {
    QuorKit::requestConfigMigration(newConfigVersion);
}

bool QuorKitController::IsAdsEnabledInDebug() {
    return isAdsEnabledInDebug;
}
void QuorKitController::SetIsAdsEnabledInDebug(bool isEnabled) {
    isAdsEnabledInDebug = isEnabled;
    // Turning the switch off also takes down a banner that is already up. Turning it on again
    // shows nothing by itself; that takes a new call to ShowBanner.
    if (!isEnabled) HideBanner();
}
bool QuorKitController::IsFromQuorKit() {
    return IS_FROM_QUORKIT.Get();
}
void QuorKitController::SetIsFromQuorKit(bool isFromQuorKit) {
    IS_FROM_QUORKIT.Set(isFromQuorKit);
}

}  // namespace game
