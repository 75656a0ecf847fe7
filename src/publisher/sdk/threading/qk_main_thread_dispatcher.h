#pragma once

#include <future>
#include <thread>

#include "core/game.h"

namespace game {

// Hands work from the native part's threads to the main thread, which alone may touch the game.
class QKMainThreadDispatcher : public Component {
public:
    static constexpr std::string_view TAG = "[QKMainThreadDispatcher]";
    static constexpr std::string_view GAME_OBJECT_NAME = "[QuorKitMainThreadDispatcher]";

    static std::thread::id GetMainThreadId();
    static bool IsMainThread() { return std::this_thread::get_id() == GetMainThreadId(); }
    // Creates the dispatcher, which lasts through every scene, unless it exists. Main thread only.
    static void Initialize();

    // On the main thread runs the action at once. From another it is run in the next frame, in the order of posting,
    // or dropped when the application has quit.
    static void Post(Action action);

    // Runs the function on the main thread and returns or throws what it does. Another thread waits for the next
    // frame, and gets an exception when there will be none.
    template <class Function>
    static std::invoke_result_t<Function> Send(Function function) {
        if (IsMainThread()) {
            Initialize();
            return function();
        }
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Function>()>>(std::move(function));
        auto result = task->get_future();
        // The queue is the task's only owner, so dropping it at quit breaks the promise and ends the wait.
        EnqueueOrThrow([task = std::move(task)] { (*task)(); });
        return result.get();
    }

    // Runs what has been posted so far, without waiting for a frame. Main thread only.
    static void RunQueued();

private:
    static void EnqueueOrThrow(Action action);

    void OnCreate() override;
    void OnUpdate() override { RunQueued(); }
    void OnDestroy() override;

    static inline Handle<QKMainThreadDispatcher> _instance;

    AUTHORED(QKMainThreadDispatcher, Component);
};

}  // namespace game
