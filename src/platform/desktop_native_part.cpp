/*
 * Answers the SDK's calls by name from a table of handlers. The constructor fills the table once;
 * Call then records the call, applies the configured failures, drops the analytics and looks up
 * the rest. Answers come from the settings, the install record and the device, while ads and
 * configuration are passed on to objects of their own. Start-up and log-in report back through
 * events.
 */
#include "platform/desktop_native_part.h"

#include "engine/loop/application.h"
#include "engine/tween/tweens.h"
#include "platform/ads/native_card.h"
#include "platform/journal.h"
#include "publisher/sdk/qk_manager.h"

namespace game {

namespace {
// Steps are reported from 1 up to this number, one more than Done, because 0 in initStep means
// that start-up has not begun.
constexpr int LAST_INIT_STEP = static_cast<int>(EInitState::Done) + 1;
}

// One that is missing or of another type throws.
class DesktopNativePart::Arguments {
public:
    explicit Arguments(std::span<const NativeValue> given) : values(given) {}

    const std::string& Text(size_t index) const { return std::get<std::string>(At(index)); }
    int Int(size_t index) const { return static_cast<int>(std::get<int64_t>(At(index))); }
    // Reads a whole number and converts it: the value must be held as int64_t, so a floating-point
    // one throws here.
    float Float(size_t index) const { return static_cast<float>(Int(index)); }
    bool Flag(size_t index) const { return std::get<bool>(At(index)); }

private:
    const NativeValue& At(size_t index) const {
        if (index >= values.size()) throw std::invalid_argument("too few arguments");
        return values[index];
    }

    std::span<const NativeValue> values;
};

// The handler may leave out the arguments, the result or both.
template <class Handler>
void DesktopNativePart::Define(std::string_view name, Handler handler) {
    // A handler without arguments is wrapped in one that ignores them and defined again, so that
    // the branches below then deal with its result. The table's keys are views, so a name must
    // outlive the table, as a literal does.
    if constexpr (std::is_invocable_v<Handler>) {
        Define(name, [handler](const Arguments&) { return handler(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Handler, const Arguments&>>) {
        methods[name] = [handler](const Arguments& arguments) {
            handler(arguments);
            return NativeValue();
        };
    } else {
        methods[name] = handler;
    }
}

// The settings, the record and the device are kept as references, and the handlers reach them
// through this object, so all three must outlive it.
DesktopNativePart::DesktopNativePart(const NativeSettings& nativeSettings, InstallRecord& installRecord,
                                     const DeviceInfo& deviceInfo)
    : settings(nativeSettings), install(installRecord), device(deviceInfo) {
    DefineStartUp();
    DefineAds();
    DefineDevice();
    DefineScreens();
}

NativeValue DesktopNativePart::Call(std::string_view method, std::span<const NativeValue> arguments) {
    Journal::Instance().Record(method, arguments);
    // Checked after the journal and before the analytics, so a call that is set to fail is still
    // recorded, and a track call can be made to fail too.
    if (std::ranges::count(settings.failingCalls, method) > 0)
        throw std::runtime_error(fmt::format("{} was set to fail", method));
    if (method.starts_with("track") || method == "setExternalData") return {};

    const auto found = methods.find(method);
    if (found == methods.end()) Fail(fmt::format("the native part has no method \"{}\"", method));
    return found->second(Arguments(arguments));
}

// StartUp does its work only once and its events are not repeated, so the callback has to be set
// before initIfNeeded is called.
void DesktopNativePart::setCallback(NativeCallback& callback) {
    Journal::Instance().Record("setCallback");
    events.SetCallback(callback);
}

void DesktopNativePart::requestLiveServer(std::string_view name, std::string_view data,
                                          std::function<void(std::string)> callback) {
    Journal::Instance().Record("requestLiveServer", std::array<NativeValue, 2>{std::string(name), std::string(data)});
    RaiseOnAnotherThread([&] { callback(R"({"error":"there is no live server"})"); });
}

void DesktopNativePart::DefineStartUp() {
    Define("initIfNeeded", [this] { StartUp(); });
    Define("isInitialized", [this] { return initStep == LAST_INIT_STEP; });
    Define("getInitStateNumber", [this] { return int64_t{initStep}; });
    Define("getInitStateProgress", [this] { return InitProgress(); });
    Define("requestConfigMigration", [this](const Arguments& given) { config.Migrate(given.Text(0)); });
}

void DesktopNativePart::DefineAds() {
    Define("isAdsDisabled", [this] { return settings.adsDisabled; });
    Define("showBanner", [this] { ads.ShowBanner(); });
    Define("hideBanner", [this] { ads.HideBanner(); });
    Define("isInterstitialAvailable",
           [this](const Arguments& given) { return ads.IsInterstitialAvailable(given.Text(0), given.Int(1)); });
    Define("showInterstitial", [this](const Arguments& given) { return ads.ShowInterstitial(given.Text(0)); });
    for (const std::string_view name : {"isRewardedAvailable", "isRewardedPlacementAvailable"}) {
        Define(name, [this](const Arguments& given) { return ads.IsRewardedAvailable(given.Text(0)); });
    }
    Define("showRewarded", [this](const Arguments& given) { return ads.ShowRewarded(given.Text(0)); });
    Define("showRewardInsteadInterstitial",
           [this](const Arguments& given) { return ads.StartOffer(given.Text(0), given.Int(1), given.Flag(2)); });
    Define("handleRewardInsteadInterstitialAction",
           [this](const Arguments& given) { ads.HandleOfferAction(static_cast<QKRiiAction>(given.Int(0))); });
    Define("isInPlayAvailable", [this] { return ads.IsInPlayAvailable(); });
    Define("showInPlay", [this](const Arguments& given) {
        return ads.ShowInPlay({given.Float(0), given.Float(1), given.Float(2), given.Float(3)});
    });
    Define("hideInPlay", [this] { ads.HideInPlay(); });
    Define("getBestLoadedInPlayAd", [this] { return ads.BestInPlayAd(); });
}

void DesktopNativePart::DefineDevice() {
    // Worked out once: the handlers below hold copies, so a later change to the settings or the
    // record does not reach them.
    const std::string language = settings.languages.empty() ? "en" : settings.languages.front();
    const RuntimeInfo runtime{.version = std::string(Application::Version()),
                              .idfv = install.deviceId,
                              .deviceOs = device.operatingSystem,
                              .deviceModel = device.model,
                              .language = language};
    Define("getRuntimeInfo", [runtime] { return ToJson(runtime); });
    Define("getAppVersionFullName", [runtime] { return runtime.version; });
    Define("getCurrentLanguage", [language] { return language; });
    // English last, as a phone has it, so that a text missing in every other language still shows.
    std::vector<std::string> prioritized = settings.languages;
    // With "de" alone the list becomes de, en. An empty list becomes en, which agrees with the
    // current language above, and an English already listed keeps its place.
    if (std::ranges::count(prioritized, "en") == 0) prioritized.emplace_back("en");
    Define("getPrioritizedLanguages", [prioritized] { return ToJson(prioritized); });
}

void DesktopNativePart::DefineScreens() {
    Define("isGdprApplicable", [this] { return settings.gdpr; });
    Define("revokeGdprConsent", [] { NativeCard::ShowNotice("native_consent", "document"); });
    Define("openSupportPage", [] { NativeCard::ShowNotice("native_support", "mail"); });
    Define("showQuorCatalogue", [] { NativeCard::ShowNotice("native_catalogue", "gift"); });
    Define("quorLogin", [this] { LogIn(); });
    Define("openQuorProfile", [] { NativeCard::ShowNotice("native_profile", "people"); });
    Define("isUserLoggedIn", [this] { return install.isLoggedIn; });
    // Shows nothing: the game follows it with a prompt of its own.
    Define("showCustomRateAppPopup", [this] { wasRatingAsked = true; });
    // The flag is kept in memory only, so each run starts with the question not yet asked.
    Define("getRateAppStatus", [this] { return wasRatingAsked; });
}

// The configuration goes first, since the game begins to read it without waiting for the last step.
void DesktopNativePart::StartUp() {
    // A second initIfNeeded does nothing, even while the steps are still running.
    if (initStep > 0) return;
    config.DeliverUsual();
    if (!settings.localizationFiles.empty())
        events.Raise(&NativeCallback::onLocalizationsUpdated, ToJson(settings.localizationFiles));
    TakeInitStep();
}

// Reports the next step and arranges the one after it, until the last. The first comes at once, so
// the configured time is shared by the LAST_INIT_STEP - 1 waits that remain: if there were five
// steps, 2 seconds would give four waits of 0.5. With no time configured, the steps follow one
// another by recursion within the same call.
void DesktopNativePart::TakeInitStep() {
    ++initStep;
    events.Raise(&NativeCallback::onInitStateChanged, initStep, static_cast<float>(InitProgress()));
    if (initStep == LAST_INIT_STEP) return;
    if (settings.startUpSeconds <= 0.f) return TakeInitStep();
    Tweens::After(this, settings.startUpSeconds / (LAST_INIT_STEP - 1), [this] { TakeInitStep(); });
}

double DesktopNativePart::InitProgress() const {
    // The cast comes before the division to keep the fraction; the result runs from 0 before
    // start-up to 1 at the last step.
    return static_cast<double>(initStep) / LAST_INIT_STEP;
}

void DesktopNativePart::LogIn() {
    // The record is changed and saved before the event goes out, so a listener that asks
    // isUserLoggedIn at once gets true.
    install.isLoggedIn = true;
    install.Save();
    events.Raise(&NativeCallback::onLogInStateChanged, true);
}

}  // namespace game
