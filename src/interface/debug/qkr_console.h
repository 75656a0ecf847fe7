#pragma once

#include <deque>

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace game {

// Keeps the latest log messages for the console window, across scenes.
// The engine hands it the messages of other threads on the main thread.
class QKRConsole : public Singleton<QKRConsole> {
public:
    static constexpr size_t MAX_LOG_COUNT = 1000;

    struct Log {
        static constexpr size_t maxMessageLength = 16382;

        std::string message;     // the first line
        std::string stackTrace;  // any further lines
        LogLevel type = LogLevel::Info;
        int duplicateCount = 1;  // how often in a row it came

        bool Equals(const Log& other) const;
        std::string_view GetTruncatedMessage() const { return std::string_view(message).substr(0, maxMessageLength); }
        std::string_view GetTruncatedStackTrace() const {
            return std::string_view(stackTrace).substr(0, maxMessageLength);
        }
    };

    const std::deque<Log>& Logs() const { return logs; }  // oldest first
    void ClearLogs() { logs.clear(); }

private:
    void OnCreate() override;
    void Log_OnMessage(LogLevel type, const std::string& text);

    std::deque<Log> logs;

    AUTHORED(QKRConsole, Component);
};

}  // namespace game
