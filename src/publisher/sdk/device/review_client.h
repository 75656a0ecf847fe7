#pragma once

#include <functional>
#include <string>

namespace game {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

// The store's in-app review prompt. Both callbacks come later, on the main thread.
class ReviewClient {
public:
    virtual void RequestToken(std::function<void(ReviewErrorCode, const std::string& token)> onDone) = 0;
    virtual void Launch(const std::string& token, std::function<void(ReviewErrorCode)> onDone) = 0;

protected:
    ~ReviewClient() = default;
};

}  // namespace game
