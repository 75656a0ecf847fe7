/*
 * Fetches a review token early and keeps it, so that ShowReview can launch the prompt at once
 * instead of waiting for the request.
 */
#include "publisher/facade/native_android_review_manager.h"

#include "core/diagnostics/custom_debug.h"
#include "engine/loop/application.h"
#include "publisher/sdk/device/platform.h"
#include "publisher/sdk/device/review_client.h"

namespace game {

namespace {
const StartUpHook PREPARE_REVIEW(StartUpHook::When::AfterFirstScene, &NativeAndroidReviewManager::Initialize);
}

void NativeAndroidReviewManager::Initialize() {
    Platform::Current().Review().RequestToken([](ReviewErrorCode error, const std::string& token) {
        // An error clears the value, which ShowReview reads as no token.
        playReviewInfo = error == ReviewErrorCode::NoError ? std::optional(token) : std::nullopt;
        CustomDebug::Log(fmt::format("Review initialized: {}", EnumName(error)));
    });
}

bool NativeAndroidReviewManager::ShowReview() {
    // The first star reaches the optional inside the Global; the launch below needs a second for
    // the token itself.
    if (!*playReviewInfo) return false;
    Platform::Current().Review().Launch(**playReviewInfo,
                                        [](ReviewErrorCode error) { CustomDebug::Log(EnumName(error)); });
    CustomDebug::Log("Review showed");
    return true;
}

}  // namespace game
