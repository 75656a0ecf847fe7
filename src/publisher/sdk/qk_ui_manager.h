#pragma once

#include "core/game.h"

namespace game {

// The SDK's object in the scene, lasting through every load. It hosts the SDK's routines and reports the game's
// failures to the analytics.
class QKUiManager : public Component {
public:
    // Creates it, the SDK's canvas and the countdown popup, unless they exist.
    static void Initialize();
    static QKUiManager& Instance();

    // Added to the reports, to tell what the game was doing.
    void SetExceptionContext(std::string context) { exceptionContext = std::move(context); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Log_OnMessage(LogLevel level, const std::string& message);

    static inline Handle<QKUiManager> instance;
    std::string exceptionContext;
    double nextReportTime = 0;  // on the monotonic clock

    AUTHORED(QKUiManager, Component);
};

}  // namespace game
