#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

// The platform's game service. Calls come on the main thread, return at once and may throw.
class SignInPlugin {
public:
    // Called on another thread: perhaps onUIRequired, then one of the other two.
    class Callback {
    public:
        virtual ~Callback() = default;
        virtual void onSuccess(std::string playerId, std::string displayName, int authType) = 0;
        virtual void onFailed(int errorCode, std::string errorMessage) = 0;
        virtual void onUIRequired() = 0;
    };

    // Whether the game has a window over which the plugin could show its own.
    virtual bool HasCurrentActivity() const = 0;
    // Throws when the platform does not have the class.
    virtual void forName(std::string_view className) = 0;

    virtual void authenticate(bool allowInteractive, std::shared_ptr<Callback> callback) = 0;
    virtual bool isAuthenticated() = 0;
    virtual std::string getPlayerId() = 0;
    virtual std::string getDisplayName() = 0;
    virtual std::string getDebugInfo() = 0;

protected:
    ~SignInPlugin() = default;
};

}  // namespace game
