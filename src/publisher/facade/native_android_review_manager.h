#pragma once

#include "core/game.h"

namespace game {

// The store's own prompt for a review.
class NativeAndroidReviewManager {
public:
    // Asks for this launch's token, after the first scene has loaded. A failure is not retried.
    static void Initialize();
    // False when there is no token. Does not wait for the prompt.
    static bool ShowReview();

private:
    static inline Global<std::optional<std::string>> playReviewInfo;
};

}  // namespace game
