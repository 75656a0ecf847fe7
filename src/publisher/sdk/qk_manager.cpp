/*
 * Starts the SDK and is the front through which the game reaches ads, language, login, tracking
 * and server time. Initialize prepares the local services and then starts the native part, whose
 * progress is fed into UpdateInitState; reaching Done completes the start. Most calls after that
 * are passed on to the ads manager or the bridge, with the debug switches and the remote config
 * consulted first where they apply. Banners and tracking do nothing until initialization is done,
 * and so does the server time request.
 */
#include "publisher/sdk/qk_manager.h"

#include "engine/time/clock.h"
#include "publisher/config/remote_config_manager.h"
#include "publisher/crosspromo/cross_promo.h"
#include "publisher/sdk/ads/internal_ads_manager.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/bridge/quor_kit_bridge_callbacks.h"
#include "publisher/sdk/device/platform.h"
#include "publisher/sdk/io/network_service.h"
#include "publisher/sdk/localization/qk_localization_service.h"
#include "publisher/sdk/qk_ui_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

constexpr std::string_view BUILD_SYMBOLS = "DESKTOP";
constexpr double SERVER_TIME_INTERVAL_MS = 5000;
constexpr float SERVER_TIME_TIMEOUT = 5.f;  // seconds
// One second longer than the request's own time-out, so normally the request ends first and this
// limit only catches one that never reports back.
constexpr double SERVER_TIME_PATIENCE = 6.0;

Global<QKManager> qkManager;

QuorKitInternal::AdsManager& SdkAds() {
    return QuorKitInternal::AdsManager::Instance();
}

// Checks the request once a frame until it is done or the deadline passes, and then calls back in
// either case.
Routine FetchServerTimestamp(std::function<void(bool, int64_t)> callback) {
    const std::string url = Platform::Current().Services().liveUrl + "/runtime";
    const NetworkTask request = NetworkService::GetAsString(url, SERVER_TIME_TIMEOUT);
    const double deadline = Clock::Monotonic() + SERVER_TIME_PATIENCE;
    while (!request.IsDone() && Clock::Monotonic() < deadline) co_await NextFrame{};

    if (!request.IsDone()) {
        QuorKitDebug::LogError(fmt::format("[GetServerTimestamp] No response in {0} s.", SERVER_TIME_PATIENCE));
    }
    // A failed or unfinished request has an empty answer, which leaves the default record. Only a
    // timestamp above zero is reported as a success.
    const int64_t timestamp = FromJson<RCRuntimeDTO>(request.Answer()).value_or(RCRuntimeDTO()).timestamp;
    callback(timestamp > 0, timestamp);
}

}  // namespace

QKManager& QKManager::Instance() {
    return *qkManager;
}

void QKManager::Initialize(QuorKitConfig startConfig) {
    // Every call is counted, though only the first does anything. FinishInitialization reports the
    // count if it has passed one by then.
    if (++InitCount > 1) return QuorKitDebug::LogError("QuorKit Initialize method has already been called.");

    debugService.startInitTimeStamp = QKUtils::currentTimestamp();
    config = std::move(startConfig);
    // A language named in the start config wins over the stored one, which is read only when the
    // config leaves it Unknown.
    if (config.overrideSystemLanguage == QuorKitLanguage::Unknown) {
        config.overrideSystemLanguage = QuorKitConfig::StoredOverrideLanguage();
    }
    QKUiManager::Initialize();
    QKLocalizationService::Instance().SetUp(config.overrideSystemLanguage);
    // The callbacks must be in place before the native part starts, or its first events would have
    // no listener.
    QKBridgeManager::SetCallbacks(QuorKitBridgeCallbacks::Instance());
    QKBridgeManager::InitIfNeeded(ToJson(QuorKitConfigDTO::From(config)), BUILD_SYMBOLS);
}

void QKManager::UpdateInitState(int number, float progress) {
    // Progress is taken even when the number below is out of range and the state stays as it was.
    initializedProgress = progress;
    // Numbers are the state plus one, so 1 is the first state and Done + 1 the last. The check
    // keeps the cast below within the enum.
    if (number < 1 || number > static_cast<int>(EInitState::Done) + 1) return;
    _initState = static_cast<EInitState>(number - 1);
    if (_initState == EInitState::Gdpr) ReportVersions();
    if (_initState == EInitState::Done) FinishInitialization();
}

void QKManager::ReportVersions() const {
    QKBridgeManager::TrackEvent({.name = "vireo_engine", .extra1 = QKAppVersion::GetEngineVersion()});
    QKBridgeManager::TrackEvent({.name = "qk_version_vireo", .params = {Version, 1}});
}

void QKManager::FinishInitialization() {
    // Covers the repeated calls made before Done; later ones are only logged by Initialize.
    if (InitCount > 1) {
        QKBridgeManager::TrackException(fmt::format("QuorKit.init() method was called {0} times.", InitCount));
    }
    CrossPromo::Init();
}

const RemoteConfig& QKManager::GetRemoteConfig() const {
    return RemoteConfigManager::Instance().Config();
}

const QuorKitGameConfig& QKManager::GameConfig() const {
    return GetRemoteConfig().game_settings;
}

RuntimeInfo QKManager::GetRuntimeInfo() const {
    const std::optional<RuntimeInfo> info = FromJson<RuntimeInfo>(QKBridgeManager::GetRuntimeInfo());
    // Runtime info that is missing or cannot be parsed is logged, and the caller gets a default
    // record.
    if (!info) QuorKitDebug::LogError("RuntimeInfo message: the native part gave none");
    return info.value_or(RuntimeInfo());
}

std::string QKManager::BuildVersion() const {
    return QKBridgeManager::GetAppVersionFullName();
}

QuorKitLanguage QKManager::GetCurrentLanguage() const {
    const bool isOverridden = config.overrideSystemLanguage != QuorKitLanguage::Unknown;
    return isOverridden ? config.overrideSystemLanguage : QKBridgeManager::GetCurrentLanguage();
}

// Applies the language at once and stores it, so that a later Initialize can find it. Unknown
// removes the override and brings back the languages that the device prefers.
void QKManager::SetLanguage(QuorKitLanguage language) {
    config.overrideSystemLanguage = language;
    QuorKitConfig::StoreOverrideLanguage(language);
    QKLocalizationService::Instance().SetUp(language);
}

void QKManager::ShowBanner() {
    if (IsInitialized() && !debugService.BannerDisabled) SdkAds().ShowBanner();
}

void QKManager::HideBanner() {
    // Does not look at BannerDisabled, so a banner that was already up when the switch was set can
    // still be hidden.
    if (IsInitialized()) SdkAds().HideBanner();
}

bool QKManager::IsRewardedAvailable(std::string_view place) {
    // With rewarded ads disabled this answers true, so the game still makes its offer and
    // ShowRewarded can grant the reward without an ad.
    return debugService.RewardedDisabled || SdkAds().IsRewardedAvailable(place);
}

bool QKManager::IsRewardedPlacementAvailable(std::string_view place) const {
    return SdkAds().IsRewardedPlacementAvailable(place);
}

bool QKManager::IsInterstitialAvailable(std::string_view place, int countdown) {
    return SdkAds().IsInterstitialAvailable(place, countdown);
}

void QKManager::ShowRewarded(std::string_view place, std::function<void(bool)> onClose) {
    if (!debugService.RewardedDisabled) return SdkAds().ShowRewarded(place, std::move(onClose));
    // The reward is granted within this call, so onClose runs before ShowRewarded returns.
    if (onClose) onClose(true);
}

bool QKManager::ShowInterstitial(std::string_view place, Action onClose) {
    // Counts as shown and closed at once: onClose runs before the return, and the caller gets
    // true.
    if (debugService.InterstitialDisabled) {
        if (onClose) onClose();
        return true;
    }
    // Remote config can put the rewarded offer in place of a plain interstitial here. It then
    // starts with no countdown and no state handler, marked as coming from an interstitial.
    if (IsRiiForcedForPlacement(place)) return ShowInterstitialOrRewarded(place, 0, {}, std::move(onClose), true);
    return SdkAds().ShowInterstitial(place, std::move(onClose));
}

bool QKManager::ShowInterstitialWithTimerPopUp(std::string_view place, int countdown, Action onShow, Action onClose) {
    // ShowInterstitial handles the disabled case, so onClose runs at once, and no countdown is
    // shown.
    if (debugService.InterstitialDisabled) return ShowInterstitial(place, std::move(onClose));
    return SdkAds().ShowInterstitialWithTimerPopUp(place, countdown, std::move(onShow), std::move(onClose));
}

bool QKManager::ShowInterstitialOrRewarded(std::string_view place, int countdown, RiiStateHandler onStateChanged,
                                           Action onClose, bool fromInter) {
    return SdkAds().ShowInterstitialOrRewarded(place, countdown, std::move(onStateChanged), std::move(onClose),
                                               fromInter);
}

bool QKManager::IsRiiForcedForPlacement(std::string_view place) const {
    const std::optional<RCOrlenConfigDTO>& offers = GetRemoteConfig().ads_settings.orlen_config;
    // An empty entry covers every placement, while any other must match the name exactly. An empty
    // list therefore forces none.
    const auto covers = [place](const std::string& forced) { return forced.empty() || forced == place; };
    // Without an offer config, or with disable set to 1, nothing is forced.
    return offers && offers->disable != 1 && std::ranges::any_of(offers->force_placements, covers);
}

bool QKManager::IsQuorAuthLoggedIn() const {
    return QKBridgeManager::IsUserLoggedIn();
}

void QKManager::QuorAuthLogin() {
    QKBridgeManager::QuorLogin();
}

void QKManager::QuorAuthProfile() {
    QKBridgeManager::QuorProfile();
}

void QKManager::TrackRewardedOffer(std::string_view place, std::string_view extra, QKEventLimit eventLimit) {
    if (RequireInitialized()) QKBridgeManager::TrackRewardedOffer(place, extra, eventLimit);
}

void QKManager::TrackInterstitialOffer(std::string_view place) {
    if (RequireInitialized()) QKBridgeManager::TrackInterstitialOffer(place);
}

void QKManager::GetServerTimestamp(std::function<void(bool, int64_t)> callback) {
    // A refused call never runs the callback, here or at the interval check below, so callers must
    // not wait for it.
    if (!callback || !RequireInitialized()) return;
    const double nowMs = Clock::Monotonic() * 1000;
    // The first call finds no earlier time and passes. After one accepted at 10000 ms, a call at
    // 14000 is refused and one at 15000 goes through.
    if (_lastGetServerTimestampMs && nowMs - *_lastGetServerTimestampMs < SERVER_TIME_INTERVAL_MS) {
        return QuorKitDebug::LogWarning(
            "[QKManager] Method GetServerTimestamp is called more than once within 5000 ms.");
    }
    // Set only for accepted calls, so refused ones do not extend the wait. A request that fails
    // later still uses up its interval.
    _lastGetServerTimestampMs = nowMs;
    QKUiManager::Instance().StartRoutine(FetchServerTimestamp(std::move(callback)));
}

bool QKManager::RequireInitialized() const {
    // Logs an error where the banner calls stay silent, since a tracking event or request made too
    // early is dropped and not repeated.
    if (!IsInitialized()) QuorKitDebug::LogError("Wait for QuorKit initialization.");
    return IsInitialized();
}

}  // namespace game
