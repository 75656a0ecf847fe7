#pragma once

#include "platform/settings/native_settings.h"
#include "publisher/sdk/device/review_client.h"

namespace game {

// Stands in for the store's review prompt. Without a token the game falls back on its own window.
class DesktopReview final : public ReviewClient {
public:
    explicit DesktopReview(const NativeSettings& nativeSettings) : settings(nativeSettings) {}

    void RequestToken(std::function<void(ReviewErrorCode, const std::string&)> onDone) override;
    void Launch(const std::string& token, std::function<void(ReviewErrorCode)> onDone) override;

private:
    const NativeSettings& settings;
};

}  // namespace game
