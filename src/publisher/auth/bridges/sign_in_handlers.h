#pragma once

#include <functional>
#include <string>

namespace game {

// How a platform's bridge answers a sign-in, on the main thread. Any of them may be empty.
struct SignInHandlers {
    std::function<void(const std::string& playerId, const std::string& displayName, int authType)> onSuccess;
    std::function<void(int errorCode, const std::string& errorMessage)> onFailed;
    std::function<void()> onUIRequired;  // before one of the other two
};

}  // namespace game
