/*
 * Declares the static functions by which game code starts the SDK, shows ads, reads settings and
 * texts, and sends analytics. The class keeps no data of its own, so no object of it is needed,
 * and what a call finds depends on the parts behind it. Start-up begins with init and is over when
 * isInitialized gives true, which is worth checking before a call that needs a finished start-up.
 */
#pragma once

#include "core/game.h"
#include "publisher/sdk/analytics_types.h"
#include "publisher/sdk/localization/quor_kit_language.h"
#include "publisher/sdk/localization/text_value.h"

namespace game {

// Declared only, which is enough for references and signatures. Code that calls init or
// runtimeInfo passes or receives a whole object, so it must include the header that defines the
// type.
struct QuorKitConfig;
struct QuorKitGameConfig;
struct RemoteConfig;
struct RuntimeInfo;

// The public face of the publisher's SDK. Most of the game goes through QuorKitController instead.
class QuorKit {
public:
    static void init(QuorKitConfig config);
    static bool isInitialized();
    static RuntimeInfo runtimeInfo();
    // Both are replaced in place when a new configuration arrives.
    static const RemoteConfig& remoteConfig();
    static const QuorKitGameConfig& gameConfig();
    static void requestConfigMigration(std::string_view sourceVersion);

    static void showBanner();
    static void hideBanner();
    // False, and `onClose` is not called, when no ad is shown.
    static bool showInterstitial(std::string_view place, Action onClose = {});
    // Neither callback has a default here, unlike in showInterstitial.
    static bool showInterstitialWithPopup(std::string_view place, int countdown, Action onShow, Action onClose);
    static bool isRewardedAvailable(std::string_view place);
    // Returns nothing, so the outcome comes only through the argument of `onClose`.
    static void showRewarded(std::string_view place, std::function<void(bool isRewarded)> onClose);

    static bool showCustomRateAppPopup(int rate);
    static bool IsRateAppPopupShown();
    static std::string OpenSupportPage(std::string_view extra);
    // An empty result is a third answer, apart from true and false. Testing the optional itself
    // asks only whether there is an answer: one that holds false still passes an `if`, so read the
    // value as well.
    static std::optional<bool> isGdprApplicable();
    static void revokeGdprConsent();

    // Values left out are passed on as default ones.
    static std::string getLocalizedString(std::string_view key, TextValue val1 = {}, TextValue val2 = {},
                                          TextValue val3 = {}, TextValue val4 = {}, TextValue val5 = {});
    static QuorKitLanguage getCurrentLanguage();
    // Remembered for later launches. Labels show it when they are next made.
    static void setLanguage(QuorKitLanguage language);

    static void trackLevelStarted(std::string_view tag, int level);
    static void trackLevelCompleted(std::string_view tag, int level, int64_t score);
    static void trackLevelFailed(std::string_view tag, int level, int64_t score);
    static void trackLevelExtraStarted();
    static void trackLevelExtraCompleted(int64_t score);
    static void trackLevelExtraFailed(int64_t score);
    static void trackChunkStarted(std::string_view name, int sequenceNumber);
    static void trackChunkCompleted(const CustomData& customData);
    static void trackChunkFailed(const CustomData& customData);
    static void trackTutorialStep(std::string_view tutorialName, std::string_view stepName);

    static void trackItem(std::string_view item);
    static void trackItem(std::string_view item, int ownedItems, SourceType source, const CustomData& customData);
    static void trackItemLoss(std::string_view item, int ownedItems, SourceType source, const CustomData& customData);
    static void trackSoftIncome(int64_t amount, int64_t total, std::string_view place, std::string_view extra = {});
    static void trackSoftOutcome(int64_t amount, int64_t total, std::string_view place);
    static void trackHardIncome(int64_t amount, int64_t total, std::string_view place);
    static void trackHardOutcome(int64_t amount, int64_t total, std::string_view place);

    // Only this form has defaults. A call with numbers must give all its texts, and the count of
    // numbers picks the overload: one or two go with two extras, three with a single one.
    static void trackEvent(std::string_view name, std::string_view extra1 = {}, std::string_view extra2 = {});
    static void trackEvent(std::string_view name, int64_t p1, std::string_view extra1, std::string_view extra2);
    static void trackEvent(std::string_view name, int64_t p1, int64_t p2, std::string_view extra1,
                           std::string_view extra2);
    static void trackEvent(std::string_view name, int64_t p1, int64_t p2, int64_t p3, std::string_view extra1);
    static void trackTagEvent(std::string_view name, std::string_view tag, int64_t p1, int64_t p2,
                              std::string_view extra1, std::string_view extra2);
    // An absent `context` is handed on as absent, which is not the same as an empty text.
    static void trackClick(std::string_view screen, std::string_view element, int64_t param1,
                           std::optional<std::string_view> context);
    static void trackRewardedOffer(std::string_view place, std::string_view extra, QKEventLimit eventLimit);
    static void trackApplicationLoaded();
};

}  // namespace game
