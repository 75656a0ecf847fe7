/*
 * Turns the game's typed calls into calls of native methods by name, made on the main thread.
 * Calls without a result go through Tell, which packs the arguments at once and may run later.
 * Calls with a result go through Ask, which waits for the answer and converts it. The level, item
 * and currency helpers fix the order of the arguments. Names, order and number forms must agree
 * with the native part, because the compiler cannot check a method that is found by its name.
 */
#include "publisher/sdk/bridge/qk_bridge_manager.h"

#include <nlohmann/json.hpp>

#include "publisher/sdk/bridge/quor_kit_bridge_android.h"
#include "publisher/sdk/device/platform.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"
#include "publisher/sdk/threading/qk_thread_service.h"

namespace game {

namespace {

// These fill the places of a tag or context that a caller cannot give. A view is packed as a
// string, so they cross over as empty strings and not as null.
constexpr std::string_view NO_TAG;
constexpr std::string_view NO_CONTEXT;

// The arguments are copied at once, since from another thread the call is made later.
template <class... Arguments>
Action NativeCall(const char* method, const Arguments&... arguments) {
    // Pack has already turned the views into strings that the call owns, but of the method's name
    // only the pointer is kept. It must therefore be a literal, or live until the call is made.
    return [method, packed = QuorKitBridgeAndroid::Pack(arguments...)] { QuorKitBridgeAndroid::Call(method, packed); };
}

template <class... Arguments>
void Tell(const char* method, const Arguments&... arguments) {
    QKThreadService::RunOnMainThread(NativeCall(method, arguments...));
}

// Result must be a type that NativeValue holds, because Unpack takes it out with std::get. Whole
// numbers are therefore asked for as int64_t and narrowed by the caller.
template <class Result, class... Arguments>
Result Ask(const char* method, const Arguments&... arguments) {
    // Capturing by reference works here, unlike in NativeCall, because the caller waits until the
    // lambda has run, so its arguments are still alive.
    return QKThreadService::RunOnMainThreadWithResult([&] {
        const auto packed = QuorKitBridgeAndroid::Pack(arguments...);
        return QuorKitBridgeAndroid::Unpack<Result>(QuorKitBridgeAndroid::Call(method, packed));
    });
}

// Spreads the four numbers, so that trackEvent gets nine arguments whatever was set: an unset
// number crosses over as 0 and an unset text as an empty string. The views are copied here, so the
// event may be a temporary.
Action EventCall(const AnalyticsEvent& event) {
    const auto [param1, param2, param3, param4] = event.params;
    return NativeCall("trackEvent", event.name, param1, param2, param3, param4, event.extra1, event.extra2, event.tag,
                      event.context);
}

std::string CustomDataJson(const CustomData& data) {
    // Starting from an object and not from a null value makes an empty map give an empty object.
    // The visit below keeps the type of a value: the integer 3 stays a number and true stays a
    // boolean.
    Json object = Json::object();
    for (const auto& entry : data) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return DumpJson(object);
}

// Puts the leading values before the common ones. For level 7 with score 120 and number 2,
// trackLevelCompleted gets 7, 120, 2 and then the two extras, the tag and the context.
template <class... Leading>
void TellLevel(const char* method, const LevelDetails& details, Leading... leading) {
    Tell(method, leading..., details.number, details.extra1, details.extra2, details.tag, details.context);
}

// An absent source crosses over as 0, which is no enumerator, since SourceType begins at 1; Ads,
// for example, crosses over as 2.
void TellItem(const char* method, const ItemChange& item) {
    Tell(method, item.name, item.ownedItems, item.source.value_or(SourceType{}), CustomDataJson(item.customData),
         item.context);
}

// The amount goes over as given, with no sign added: only the method's name tells income from
// outcome.
void TellCurrency(const char* method, const CurrencyChange& change) {
    Tell(method, change.amount, change.total, change.place, change.extra, change.context);
}

// Keeps ad_info as a JSON value of any kind, so that its kind can be checked before it becomes the
// text in InPlayRevenueData.
struct InPlayAdRecord {
    std::optional<double> revenue;
    bool force = false;
    Json ad_info;

    RECORD(revenue, force, ad_info);
};

}  // namespace

void QKBridgeManager::SetCallbacks(NativeCallback& callback) {
    // Only a reference is captured, and from another thread it is used after this method has
    // returned, so the callback object must outlive the call.
    QKThreadService::RunOnMainThread([&callback] { Platform::Current().Native().setCallback(callback); });
}
void QKBridgeManager::InitIfNeeded(std::string_view configJson, std::string_view environmentParams) {
    Tell("initIfNeeded", configJson, environmentParams);
}
bool QKBridgeManager::IsInitialized() {
    return Ask<bool>("isInitialized");
}
int QKBridgeManager::GetInitStateNumber() {
    // A null answer becomes 0 in Unpack, so 0 does not prove that the native part named a state.
    return static_cast<int>(Ask<int64_t>("getInitStateNumber"));
}
float QKBridgeManager::GetInitStateProgress() {
    return static_cast<float>(Ask<double>("getInitStateProgress"));
}
void QKBridgeManager::RequestConfigMigration(std::string_view sourceVersion) {
    Tell("requestConfigMigration", sourceVersion);
}

void QKBridgeManager::ShowBanner() {
    Tell("showBanner");
}
void QKBridgeManager::HideBanner() {
    Tell("hideBanner");
}
// Asks the native part on every call. The half second in which an answer is repeated is kept by
// AdsManager, so code that asks often should go through that.
bool QKBridgeManager::IsInterstitialAvailable(std::string_view place, int countdown) {
    return Ask<bool>("isInterstitialAvailable", place, countdown);
}
bool QKBridgeManager::IsRewardedAvailable(std::string_view place) {
    return Ask<bool>("isRewardedAvailable", place);
}
bool QKBridgeManager::IsRewardedPlacementAvailable(std::string_view place) {
    return Ask<bool>("isRewardedPlacementAvailable", place);
}
bool QKBridgeManager::ShowInterstitial(std::string_view place, int countdown) {
    return Ask<bool>("showInterstitial", place, countdown);
}
bool QKBridgeManager::ShowRewarded(std::string_view place) {
    return Ask<bool>("showRewarded", place);
}
bool QKBridgeManager::ShowRewardInsteadInterstitial(std::string_view place, int countdown, bool fromInter) {
    return Ask<bool>("showRewardInsteadInterstitial", place, countdown, fromInter);
}
void QKBridgeManager::HandleRewardInsteadInterstitialAction(QKRiiAction action) {
    // The action crosses over as its underlying number, so renumbering the enumerators would
    // change what the native part receives.
    Tell("handleRewardInsteadInterstitialAction", action);
}
bool QKBridgeManager::IsAdsDisabled() {
    return Ask<bool>("isAdsDisabled");
}

bool QKBridgeManager::IsInPlayAvailable() {
    return Ask<bool>("isInPlayAvailable");
}
bool QKBridgeManager::ShowInPlay(int x, int y, int width, int height) {
    return Ask<bool>("showInPlay", x, y, width, height);
}
void QKBridgeManager::HideInPlay() {
    Tell("hideInPlay");
}

InPlayRevenueData QKBridgeManager::GetBestLoadedInPlayAd() {
    const auto text = Ask<std::string>("getBestLoadedInPlayAd");
    // An empty text also comes from a null answer, so it gives an empty record without a report.
    // Only a text that cannot be read as an ad is reported below.
    if (text.empty()) return {};
    if (const auto ad = FromJson<InPlayAdRecord>(text)) {
        // An ad_info of another kind, such as null or an array, becomes an empty text, which keeps
        // the rule that AdInfo is an object or empty. The revenue and the force flag are still
        // returned.
        return {ad->revenue, ad->force, ad->ad_info.is_object() ? DumpJson(ad->ad_info) : ""};
    }
    QKUtils::HandleError("[QuorKitBridgeAndroid][GetBestLoadedInPlayAd] message: not an ad, data: " + text);
    return {};
}

float QKBridgeManager::GetScreenScale() {
    return QKThreadService::RunOnMainThreadWithResult([] { return Platform::Current().Device().screenScale; });
}

void QKBridgeManager::TrackEvent(const AnalyticsEvent& event) {
    QKThreadService::RunOnMainThread(EventCall(event));
}

void QKBridgeManager::TrackException(std::string_view message, std::string_view extra) {
    // This handler only logs. Reporting a failed report through TrackException again could go
    // round without end.
    const auto log = [](const std::exception& error) { QuorKitDebug::LogError(QuorKitDebug::Describe(error)); };
    QKThreadService::RunOnMainThread(EventCall({.name = "qk_vireo_exception", .extra1 = message, .extra2 = extra}), log,
                                     {});
}

void QKBridgeManager::TrackLevelStarted(int level, const LevelDetails& details) {
    TellLevel("trackLevelStarted", details, level, details.score);
}
void QKBridgeManager::TrackLevelCompleted(int level, const LevelDetails& details) {
    TellLevel("trackLevelCompleted", details, level, details.score);
}
void QKBridgeManager::TrackLevelFailed(int level, const LevelDetails& details) {
    TellLevel("trackLevelFailed", details, level, details.score);
}
// Leaves out the score of the details, while the start of an ordinary level sends it.
void QKBridgeManager::TrackLevelExtraStarted(const LevelDetails& details) {
    TellLevel("trackLevelExtraStarted", details);
}
void QKBridgeManager::TrackLevelExtraCompleted(const LevelDetails& details) {
    TellLevel("trackLevelExtraCompleted", details, details.score);
}
void QKBridgeManager::TrackLevelExtraFailed(const LevelDetails& details) {
    TellLevel("trackLevelExtraFailed", details, details.score);
}
// Only the start carries the name and the number. The two calls that end a chunk send just the
// custom data, so they do not say which chunk they mean.
void QKBridgeManager::TrackChunkStarted(std::string_view name, int number, const CustomData& customData) {
    Tell("trackChunkStarted", name, number, CustomDataJson(customData), NO_TAG, NO_CONTEXT);
}
void QKBridgeManager::TrackChunkCompleted(const CustomData& customData) {
    Tell("trackChunkCompleted", CustomDataJson(customData), NO_TAG, NO_CONTEXT);
}
void QKBridgeManager::TrackChunkFailed(const CustomData& customData) {
    Tell("trackChunkFailed", CustomDataJson(customData), NO_TAG, NO_CONTEXT);
}
void QKBridgeManager::TrackTutorialStep(std::string_view name, std::string_view step) {
    Tell("trackTutorialStep", name, step, NO_CONTEXT);
}
void QKBridgeManager::TrackItem(const ItemChange& item) {
    TellItem("trackItem", item);
}
void QKBridgeManager::TrackItemLoss(const ItemChange& item) {
    TellItem("trackItemLoss", item);
}
void QKBridgeManager::TrackSoftIncome(const CurrencyChange& change) {
    TellCurrency("trackSoftIncome", change);
}
void QKBridgeManager::TrackSoftOutcome(const CurrencyChange& change) {
    TellCurrency("trackSoftOutcome", change);
}
void QKBridgeManager::TrackHardIncome(const CurrencyChange& change) {
    TellCurrency("trackHardIncome", change);
}
void QKBridgeManager::TrackHardOutcome(const CurrencyChange& change) {
    TellCurrency("trackHardOutcome", change);
}
void QKBridgeManager::TrackClick(std::string_view screen, std::string_view element, int64_t param1,
                                 std::optional<std::string_view> context) {
    // An absent context crosses over as null and an empty one as an empty string, so the native
    // part can tell them apart.
    Tell("trackClick", screen, element, param1, context);
}
void QKBridgeManager::TrackRewardedOffer(std::string_view place, std::string_view extra, QKEventLimit eventLimit) {
    // The limit crosses over as a number and not as a boolean: 0 for Disabled, 1 for Enabled.
    Tell("trackRewardedOffer", place, extra, eventLimit);
}
void QKBridgeManager::TrackInterstitialOffer(std::string_view place) {
    Tell("trackInterstitialOffer", place);
}
void QKBridgeManager::TrackApplicationLoaded() {
    Tell("trackApplicationLoaded");
}
void QKBridgeManager::SetExternalData(std::string_view name, std::string_view data) {
    Tell("setExternalData", name, data);
}

bool QKBridgeManager::ShowCustomRateAppPopup(int rate) {
    return Ask<bool>("showCustomRateAppPopup", rate);
}
bool QKBridgeManager::GetRateAppShown() {
    return Ask<bool>("getRateAppStatus");
}
bool QKBridgeManager::IsGdprApplicable() {
    return Ask<bool>("isGdprApplicable");
}
void QKBridgeManager::RevokeGdprConsent() {
    Tell("revokeGdprConsent");
}
std::string QKBridgeManager::OpenSupportPage(std::string_view extra) {
    return Ask<std::string>("openSupportPage", extra);
}
void QKBridgeManager::ShowQuorCatalogue(std::string_view placement, std::string_view parameters) {
    Tell("showQuorCatalogue", placement, parameters);
}
void QKBridgeManager::TrackQuorCatalogueOffer(std::string_view place) {
    Tell("trackQuorCatalogueOffer", place);
}
void QKBridgeManager::QuorLogin() {
    Tell("quorLogin");
}
void QKBridgeManager::QuorProfile() {
    Tell("openQuorProfile");
}
bool QKBridgeManager::IsUserLoggedIn() {
    return Ask<bool>("isUserLoggedIn");
}

// Calls the native object directly, because a function has no form that Pack could give it. The
// texts are taken by value and moved into the lambda, which may run after the caller has gone on.
void QKBridgeManager::RequestLiveServer(std::string requestName, std::string requestData,
                                        std::function<void(const std::string&)> callback) {
    const auto deliver = [callback = std::move(callback)](const std::string& result) {
        // The answer may come on another thread, hence the second hop, which takes its own copy of
        // the result. With an empty callback the request is still sent and its answer is dropped.
        if (callback) QKThreadService::RunOnMainThread([callback, result] { callback(result); });
    };
    QKThreadService::RunOnMainThread([name = std::move(requestName), data = std::move(requestData), deliver] {
        Platform::Current().Native().requestLiveServer(name, data, deliver);
    });
}

std::string QKBridgeManager::GetRuntimeInfo() {
    return Ask<std::string>("getRuntimeInfo");
}
std::string QKBridgeManager::GetAppVersionFullName() {
    return Ask<std::string>("getAppVersionFullName");
}
QuorKitLanguage QKBridgeManager::GetCurrentLanguage() {
    return LanguageOfCode(Ask<std::string>("getCurrentLanguage"));
}
std::vector<std::string> QKBridgeManager::PrioritizedLanguages() {
    using Codes = std::vector<std::string>;
    // The codes come as a JSON list in one text. A text that cannot be read as such gives an empty
    // list, with no report made here.
    return FromJson<Codes>(Ask<std::string>("getPrioritizedLanguages")).value_or(Codes());
}

}  // namespace game
