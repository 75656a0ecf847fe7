/*
 * Answers the two requests of the review flow, one from the settings and one from whether a notice
 * could be opened. Both are journalled first. The answers go through the main thread's dispatcher
 * and are not given inside the request itself.
 */
#include "platform/services/desktop_review.h"

#include "platform/ads/native_card.h"
#include "platform/journal.h"
#include "platform/native_events.h"
#include "publisher/sdk/threading/qk_main_thread_dispatcher.h"

namespace game {

namespace {

void CompleteLater(const Action& completion) {
    RaiseOnAnotherThread([&] { QKMainThreadDispatcher::Post(completion); });
}

}  // namespace

void DesktopReview::RequestToken(std::function<void(ReviewErrorCode, const std::string&)> onDone) {
    Journal::Instance().Record("requestReviewFlow");
    if (settings.reviewToken) return CompleteLater([onDone] { onDone(ReviewErrorCode::NoError, "local"); });
    CompleteLater([onDone] { onDone(ReviewErrorCode::ErrorRequestingFlow, ""); });
}

void DesktopReview::Launch(const std::string&, std::function<void(ReviewErrorCode)> onDone) {
    Journal::Instance().Record("launchReviewFlow");
    const bool isShown = NativeCard::ShowNotice("native_review", "star");
    // The answer does not wait for the player to close the notice; it is an error only when
    // another card was already up.
    CompleteLater([=] { onDone(isShown ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow); });
}

}  // namespace game
