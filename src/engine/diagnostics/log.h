#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

template <class... Args>
class Event;

// An exception is an error that escaped a call into gameplay; it is marked apart so that a reader can tell the two.
enum class LogLevel { Info, Warning, Error, Exception };

constexpr bool IsError(LogLevel level) {
    return level == LogLevel::Error || level == LogLevel::Exception;
}

// Messages for developers, on standard error. Any thread may write.
//
// An error is a defect in code or content: it is never dropped, it is counted, and it fails a test. Trouble that
// comes from outside (no network, bad remote data) is a warning.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view message);

    // While off, infos and warnings are dropped.
    static void SetEnabled(bool isEnabled);
    static bool IsEnabled();
    // Whether warnings and errors go to standard error as well as to OnMessage. Infos never do.
    static void SetPrinting(bool isPrinting);
    static int ErrorCount();

    // Raised on the main thread: at once for its own messages, in the next frame for those of other threads.
    static Event<LogLevel, const std::string&> OnMessage;
    static void DeliverThreadMessages();
};

// Thrown by Fail() after the error was logged.
class ReportedError : public std::exception {
public:
    const char* what() const noexcept override { return "reported error"; }
};

// Logs an error and ends the call that the engine made into gameplay. The game goes on.
[[noreturn]] void Fail(std::string_view message);

void ReportCurrentException();

// Calls into gameplay so that a failure ends this call alone. False when it failed.
template <class Callable>
bool Guarded(Callable&& callable) {
    try {
        std::forward<Callable>(callable)();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace engine
