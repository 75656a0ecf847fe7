/*
 * Forwards the game's calls to the SDK and adds almost no logic. Start-up, ads, configurations and
 * language go through QKManager; consent, support, rating and nearly all analytics go straight to
 * QKBridgeManager, and texts to the localisation service. Many analytics calls pack loose
 * arguments into the records that the bridge takes, and a field left out there keeps the record's
 * default.
 */
#include "publisher/sdk/quor_kit.h"

#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/localization/qk_localization_service.h"
#include "publisher/sdk/qk_manager.h"

namespace game {

void QuorKit::init(QuorKitConfig config) {
    // Taken by value and moved on, so a caller that moves its configuration in causes no copy on
    // the way to the manager.
    QKManager::Instance().Initialize(std::move(config));
}
bool QuorKit::isInitialized() {
    return QKManager::Instance().IsInitialized();
}
RuntimeInfo QuorKit::runtimeInfo() {
    return QKManager::Instance().GetRuntimeInfo();
}
const RemoteConfig& QuorKit::remoteConfig() {
    return QKManager::Instance().GetRemoteConfig();
}
const QuorKitGameConfig& QuorKit::gameConfig() {
    return QKManager::Instance().GameConfig();
}
void QuorKit::requestConfigMigration(std::string_view sourceVersion) {
    // Goes to the bridge directly, so the manager's state is not consulted here.
    QKBridgeManager::RequestConfigMigration(sourceVersion);
}

void QuorKit::showBanner() {
    QKManager::Instance().ShowBanner();
}
void QuorKit::hideBanner() {
    QKManager::Instance().HideBanner();
}
bool QuorKit::showInterstitial(std::string_view place, Action onClose) {
    return QKManager::Instance().ShowInterstitial(place, std::move(onClose));
}
bool QuorKit::showInterstitialWithPopup(std::string_view place, int countdown, Action onShow, Action onClose) {
    return QKManager::Instance().ShowInterstitialWithTimerPopUp(place, countdown, std::move(onShow),
                                                                std::move(onClose));
}
bool QuorKit::isRewardedAvailable(std::string_view place) {
    return QKManager::Instance().IsRewardedAvailable(place);
}
void QuorKit::showRewarded(std::string_view place, std::function<void(bool)> onClose) {
    QKManager::Instance().ShowRewarded(place, std::move(onClose));
}

bool QuorKit::showCustomRateAppPopup(int rate) {
    return QKBridgeManager::ShowCustomRateAppPopup(rate);
}
bool QuorKit::IsRateAppPopupShown() {
    return QKBridgeManager::GetRateAppShown();
}
std::string QuorKit::OpenSupportPage(std::string_view extra) {
    return QKBridgeManager::OpenSupportPage(extra);
}
std::optional<bool> QuorKit::isGdprApplicable() {
    return QKBridgeManager::IsGdprApplicable();
}
void QuorKit::revokeGdprConsent() {
    QKBridgeManager::RevokeGdprConsent();
}

std::string QuorKit::getLocalizedString(std::string_view key, TextValue val1, TextValue val2, TextValue val3,
                                        TextValue val4, TextValue val5) {
    // All five values are passed even when the caller gave fewer. With one value the list holds
    // that value and four default ones, in the order of the parameters.
    return QKLocalizationService::Instance().GetLocalizedString(key, {val1, val2, val3, val4, val5});
}
QuorKitLanguage QuorKit::getCurrentLanguage() {
    return QKManager::Instance().GetCurrentLanguage();
}
void QuorKit::setLanguage(QuorKitLanguage language) {
    QKManager::Instance().SetLanguage(language);
}

void QuorKit::trackLevelStarted(std::string_view tag, int level) {
    // The tag comes first here, but the bridge takes the level first and the tag inside the
    // record. A start sets no score.
    QKBridgeManager::TrackLevelStarted(level, {.tag = tag});
}
void QuorKit::trackLevelCompleted(std::string_view tag, int level, int64_t score) {
    // Named fields must stand in the order in which the record declares them: `.score` before
    // `.tag`. Swapping them does not compile.
    QKBridgeManager::TrackLevelCompleted(level, {.score = score, .tag = tag});
}
void QuorKit::trackLevelFailed(std::string_view tag, int level, int64_t score) {
    QKBridgeManager::TrackLevelFailed(level, {.score = score, .tag = tag});
}
void QuorKit::trackLevelExtraStarted() {
    // An empty record, because the extra-level calls have neither a number nor a tag, and a start
    // has no score yet.
    QKBridgeManager::TrackLevelExtraStarted({});
}
void QuorKit::trackLevelExtraCompleted(int64_t score) {
    QKBridgeManager::TrackLevelExtraCompleted({.score = score});
}
void QuorKit::trackLevelExtraFailed(int64_t score) {
    QKBridgeManager::TrackLevelExtraFailed({.score = score});
}
void QuorKit::trackChunkStarted(std::string_view name, int sequenceNumber) {
    // Only the start passes a name and a number. The two calls below pass custom data alone, so
    // their own arguments do not say which chunk ended unless the caller puts that in the data.
    QKBridgeManager::TrackChunkStarted(name, sequenceNumber, {});
}
void QuorKit::trackChunkCompleted(const CustomData& customData) {
    QKBridgeManager::TrackChunkCompleted(customData);
}
void QuorKit::trackChunkFailed(const CustomData& customData) {
    QKBridgeManager::TrackChunkFailed(customData);
}
void QuorKit::trackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
    QKBridgeManager::TrackTutorialStep(tutorialName, stepName);
}

void QuorKit::trackItem(std::string_view item) {
    // Sets the name alone. Use the longer overload when the count, the source or custom data are
    // known.
    QKBridgeManager::TrackItem({.name = item});
}
void QuorKit::trackItem(std::string_view item, int ownedItems, SourceType source, const CustomData& customData) {
    QKBridgeManager::TrackItem({.name = item, .ownedItems = ownedItems, .source = source, .customData = customData});
}
void QuorKit::trackItemLoss(std::string_view item, int ownedItems, SourceType source, const CustomData& customData) {
    // Takes the same fields as a gain; only the bridge function called tells the two apart.
    // `ownedItems` goes on as given, with nothing subtracted here.
    QKBridgeManager::TrackItemLoss(
        {.name = item, .ownedItems = ownedItems, .source = source, .customData = customData});
}
void QuorKit::trackSoftIncome(int64_t amount, int64_t total, std::string_view place, std::string_view extra) {
    // Income and outcome differ by the function called, not by a sign. The amount goes on as given
    // and is not checked against the total: 50 with a total of 200 is sent as 50 and 200.
    QKBridgeManager::TrackSoftIncome({.amount = amount, .total = total, .place = place, .extra = extra});
}
void QuorKit::trackSoftOutcome(int64_t amount, int64_t total, std::string_view place) {
    QKBridgeManager::TrackSoftOutcome({.amount = amount, .total = total, .place = place});
}
void QuorKit::trackHardIncome(int64_t amount, int64_t total, std::string_view place) {
    QKBridgeManager::TrackHardIncome({.amount = amount, .total = total, .place = place});
}
void QuorKit::trackHardOutcome(int64_t amount, int64_t total, std::string_view place) {
    QKBridgeManager::TrackHardOutcome({.amount = amount, .total = total, .place = place});
}

void QuorKit::trackEvent(std::string_view name, std::string_view extra1, std::string_view extra2) {
    // The shorter forms fill the missing numbers with 0 and call a longer one, until trackTagEvent
    // builds the record.
    trackEvent(name, 0, 0, extra1, extra2);
}
void QuorKit::trackEvent(std::string_view name, int64_t p1, std::string_view extra1, std::string_view extra2) {
    // For example, ("open", 5, "a", "b") becomes the numbers 5 and 0, then gets an empty tag, and
    // is sent with the params {5, 0}.
    trackEvent(name, p1, 0, extra1, extra2);
}
void QuorKit::trackEvent(std::string_view name, int64_t p1, int64_t p2, std::string_view extra1,
                         std::string_view extra2) {
    // An untagged event is a tagged one with an empty tag, so both kinds are built in one place.
    trackTagEvent(name, {}, p1, p2, extra1, extra2);
}
void QuorKit::trackEvent(std::string_view name, int64_t p1, int64_t p2, int64_t p3, std::string_view extra1) {
    // Builds its own record, because trackTagEvent takes only two numbers. The second extra and
    // the tag keep their defaults.
    QKBridgeManager::TrackEvent({.name = name, .params = {p1, p2, p3}, .extra1 = extra1});
}
void QuorKit::trackTagEvent(std::string_view name, std::string_view tag, int64_t p1, int64_t p2,
                            std::string_view extra1, std::string_view extra2) {
    QKBridgeManager::TrackEvent({.name = name, .params = {p1, p2}, .extra1 = extra1, .extra2 = extra2, .tag = tag});
}
void QuorKit::trackClick(std::string_view screen, std::string_view element, int64_t param1,
                         std::optional<std::string_view> context) {
    QKBridgeManager::TrackClick(screen, element, param1, context);
}
void QuorKit::trackRewardedOffer(std::string_view place, std::string_view extra, QKEventLimit eventLimit) {
    // Goes through the manager, which drops offers until start-up is done. Calling the bridge from
    // here would skip that check.
    QKManager::Instance().TrackRewardedOffer(place, extra, eventLimit);
}
void QuorKit::trackApplicationLoaded() {
    // Passed on without asking whether the SDK is initialised; the caller chooses the moment.
    QKBridgeManager::TrackApplicationLoaded();
}

}  // namespace game
