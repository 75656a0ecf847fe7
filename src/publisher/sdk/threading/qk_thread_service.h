#pragma once

#include "publisher/sdk/threading/qk_main_thread_dispatcher.h"

namespace game {

// The dispatcher with the SDK's error reporting: a failure of the work is reported and goes no further.
class QKThreadService {
public:
    static constexpr std::string_view TAG = "[QKThreadService]";

    static void RunOnMainThread(Action action);
    // The caller's own handling in place of the report. Either callback may be empty.
    static void RunOnMainThread(Action action, std::function<void(const std::exception&)> onError, Action onComplete);

    // Gives the type's default when the function fails.
    template <class Function>
    static std::invoke_result_t<Function> RunOnMainThreadWithResult(Function function) {
        try {
            return QKMainThreadDispatcher::Send(std::move(function));
        } catch (const std::exception& error) {
            HandleError(fmt::format("[RunOnMainThreadWithResult] exception: {0}", error.what()));
            return {};
        }
    }

    // Any thread. A failure of the report itself is only logged.
    static void HandleError(const std::string& message);
};

}  // namespace game
