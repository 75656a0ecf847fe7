/*
 * Counts, prints and raises log messages, and turns stray exceptions into them. Write() raises a
 * message of the main thread at once; one from another thread waits in a queue behind a mutex
 * until DeliverThreadMessages() raises it. The flag against nested raising has no lock, so raising
 * belongs on the main thread.
 */
#include "engine/diagnostics/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/global.h"

namespace engine {

namespace {

struct LogState {
    std::atomic<bool> isEnabled = true;
    std::atomic<bool> isPrinting = true;
    std::atomic<int> errorCount = 0;
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> fromThreads;
    bool isRaising = false;
};

constexpr size_t MAX_WAITING_MESSAGES = 1000;

Global<LogState> logState;
// Set while statics are initialised, so the thread that does this counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();

// What a listener logs in turn is not raised again, or a failing listener would never end.
void RaiseMessage(LogLevel level, const std::string& message) {
    if (std::exchange(logState->isRaising, true)) return;
    Log::OnMessage.Raise(level, message);
    logState->isRaising = false;
}

}  // namespace

Event<LogLevel, const std::string&> Log::OnMessage;

void Log::Write(LogLevel level, std::string_view message) {
    // Comes before the check of the switch, so errors are counted even while the log is off.
    if (IsError(level)) {
        ++logState->errorCount;
    } else if (!IsEnabled()) {
        return;
    }
    if (level != LogLevel::Info && logState->isPrinting) {
        std::fputs(fmt::format("{}: {}\n", IsError(level) ? "error" : "warning", message).c_str(), stderr);
    }
    if (std::this_thread::get_id() == mainThread) return RaiseMessage(level, std::string(message));

    const std::lock_guard lock(logState->mutex);
    if (logState->fromThreads.size() < MAX_WAITING_MESSAGES) logState->fromThreads.emplace_back(level, message);
}

void Log::SetEnabled(bool isEnabled) {
    logState->isEnabled = isEnabled;
}
bool Log::IsEnabled() {
    return logState->isEnabled;
}
void Log::SetPrinting(bool isPrinting) {
    logState->isPrinting = isPrinting;
}
int Log::ErrorCount() {
    return logState->errorCount;
}

void Log::DeliverThreadMessages() {
    std::unique_lock lock(logState->mutex);
    // Taken out under the lock but raised after it, so that other threads can write while the
    // listeners run.
    const auto messages = std::exchange(logState->fromThreads, {});
    lock.unlock();
    for (const auto& [level, message] : messages) RaiseMessage(level, message);
}

void Fail(std::string_view message) {
    Log::Write(LogLevel::Error, message);
    throw ReportedError();
}

// Rethrows the exception in flight to sort it by type, so it must be called from within a catch
// block. ReportedError comes first and is swallowed: Fail() has logged it, and as a std::exception
// it would count twice.
void ReportCurrentException() {
    try {
        throw;
    } catch (const ReportedError&) {
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, fmt::format("uncaught exception: {}", error.what()));
    } catch (...) {
        Log::Write(LogLevel::Exception, "uncaught exception of an unknown type");
    }
}

}  // namespace engine
