#include "publisher/auth/bridges/vireo_main_thread_dispatcher.h"

#include <deque>
#include <mutex>

#include "engine/loop/application.h"

namespace game {

namespace {

// Not Globals: the plugin's thread may still reach for them during a reset.
std::mutex signInQueueLock;
std::deque<Action> signInQueue;

Action TakeSignInAction() {
    const std::lock_guard lock(signInQueueLock);
    if (signInQueue.empty()) return {};
    Action action = std::move(signInQueue.front());
    signInQueue.pop_front();
    return action;
}

const StartUpHook START_SIGN_IN_DISPATCHER(StartUpHook::When::BeforeFirstScene, &VireoMainThreadDispatcher::Initialize);

}  // namespace

void VireoMainThreadDispatcher::Initialize() {
    if (instance) return;
    instance = SceneObject::Create("VireoMainThreadDispatcher").AddComponent<VireoMainThreadDispatcher>();
    Scenes::KeepAcrossLoads(instance->Owner());
    Log::Info("[GPGS_DIAG] VireoMainThreadDispatcher initialized on main thread");
}

VireoMainThreadDispatcher& VireoMainThreadDispatcher::Instance() {
    if (!instance) {
        Log::Warning(
            "[GPGS_DIAG] VireoMainThreadDispatcher accessed before initialization. This may cause issues if called "
            "from non-main thread.");
        Initialize();
    }
    return *instance;
}

void VireoMainThreadDispatcher::Enqueue(Action action) {
    const std::lock_guard lock(signInQueueLock);
    if (action) signInQueue.push_back(std::move(action));
}

// The lock is not held while an action runs, which may well call the plugin and so bring its thread here.
void VireoMainThreadDispatcher::OnUpdate() {
    while (const Action action = TakeSignInAction()) action();
}

void VireoMainThreadDispatcher::OnDestroy() {
    const std::lock_guard lock(signInQueueLock);
    signInQueue.clear();
}

}  // namespace game
