/*
 * Queues actions from other threads under a lock and runs them on the main thread once a frame. A
 * start-up hook creates the dispatcher before the first scene; its creation opens the queue and
 * its destruction closes it. While the queue is closed, Post from another thread drops its action
 * and Send throws.
 */
#include "publisher/sdk/threading/qk_main_thread_dispatcher.h"

#include <mutex>

#include "engine/loop/application.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

// Not a Global: other threads may still reach for it during a reset. The dispatcher empties it when it goes.
class PostedActions {
public:
    bool Push(Action action) {
        const std::lock_guard lock(_queueLock);
        if (isOpen) _queue.push_back(std::move(action));
        // Read under the same lock as the push, so the answer is certain for this action.
        return isOpen;
    }
    std::vector<Action> Take() {
        const std::lock_guard lock(_queueLock);
        // Swapped out whole, so the actions run without the lock and other threads can go on
        // posting.
        return std::exchange(_queue, {});
    }
    void SetOpen(bool value) {
        const std::lock_guard lock(_queueLock);
        isOpen = value;
    }

private:
    std::mutex _queueLock;
    std::vector<Action> _queue;
    bool isOpen = false;
};

PostedActions postedActions;
// Taken during static initialisation, which must therefore happen on the main thread.
const std::thread::id _mainThreadId = std::this_thread::get_id();

const StartUpHook RuntimeInitialize(StartUpHook::When::BeforeFirstScene, &QKMainThreadDispatcher::Initialize);

}  // namespace

REGISTER(QKMainThreadDispatcher);

std::thread::id QKMainThreadDispatcher::GetMainThreadId() {
    return _mainThreadId;
}

void QKMainThreadDispatcher::Initialize() {
    if (_instance || Scenes::IsTearingDown()) return;
    SceneObject::Create(std::string(GAME_OBJECT_NAME)).AddComponent<QKMainThreadDispatcher>();
}

void QKMainThreadDispatcher::Post(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        Initialize();
        action();
    } else {
        postedActions.Push(std::move(action));
    }
}

void QKMainThreadDispatcher::EnqueueOrThrow(Action action) {
    if (postedActions.Push(std::move(action))) return;
    throw std::logic_error(fmt::format("{0} Send called before dispatcher initialization. Current thread: {1}", TAG,
                                       std::hash<std::thread::id>()(std::this_thread::get_id())));
}

void QKMainThreadDispatcher::RunQueued() {
    for (const Action& action : postedActions.Take()) {
        // A failing action must not stop those after it, which have already left the queue and
        // would be lost.
        try {
            action();
        } catch (const std::exception& error) {
            QuorKitDebug::LogError("[QKMainThreadDispatcher] Action error: " + QuorKitDebug::Describe(error));
        }
    }
}

void QKMainThreadDispatcher::OnCreate() {
    if (_instance) {
        QuorKitDebug::LogWarning("[QKMainThreadDispatcher] Duplicate instance in scene '" + Owner().GetScene()->Name() +
                                 "' destroyed.");
        return Destroy(Owner());
    }
    _instance = this;
    Scenes::KeepAcrossLoads(Owner());
    postedActions.SetOpen(true);
}

void QKMainThreadDispatcher::OnDestroy() {
    // A destroyed duplicate must not close the real dispatcher's queue.
    if (_instance != this) return;
    // Closed before it is emptied; otherwise an action added in between would never run, and a
    // Send could wait forever.
    postedActions.SetOpen(false);
    postedActions.Take();
}

}  // namespace game
