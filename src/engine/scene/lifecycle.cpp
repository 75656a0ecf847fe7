/*
 * Decides which components are alive and running, and calls their hooks in order. When an object's
 * activity changes, RefreshActivity collects the affected components, and Sync sorts them and
 * brings each in line. A running component waits in toStart until RunStarts gets to it, or goes
 * straight into the lists that Run walks. Requested destruction is queued for DestroyRequested.
 * Hooks may re-enter this code and change the one shared LifecycleState, so a component's flags
 * are set before the matching hook is called.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// These hooks must have the values 0 to 2, as a hook's value is also its index into lists,
// listIndex and METHODS.
constexpr std::array UPDATE_HOOKS{Hook::FixedUpdate, Hook::Update, Hook::LateUpdate};

struct OrderedComponent {
    int callOrder;
    uint64_t sequence;
    Component* component;

    bool operator<(const OrderedComponent& other) const {
        return std::tie(callOrder, sequence) < std::tie(other.callOrder, other.sequence);
    }
};

// Entries are only emptied, never moved, while a pass may be walking the list.
struct UpdateList {
    std::vector<OrderedComponent> entries;
    bool hasGaps = false;
    bool isSorted = true;
};

struct DestroyRequest {
    Handle<Object> target;
    float secondsLeft;
};

struct LifecycleState {
    std::array<UpdateList, UPDATE_HOOKS.size()> lists;
    // A stack of work, as hooks activate further objects. Components are freed only between hooks.
    std::vector<OrderedComponent> toSync;
    std::vector<Handle<Component>> toStart;
    std::vector<OrderedComponent> starting;
    std::vector<DestroyRequest> toDestroy;
    uint64_t sequence = 0;

    // The rising sequence breaks ties, so components with the same callOrder keep the order in
    // which they were queued.
    OrderedComponent Ordered(Component& component) { return {component.Class()->callOrder, ++sequence, &component}; }
};

Global<LifecycleState> lifecycle;

}  // namespace

void Lifecycle::RefreshActivity(SceneObject& object) {
    const bool isParentActive = object.parent ? object.parent->isActiveInHierarchy : !object.IsTemplate();
    const bool isActive = isParentActive && object.isActiveSelf && !object.isDying;
    // Children depend on this object only through isActiveInHierarchy, so an unchanged result ends
    // the walk for the whole subtree.
    if (isActive == object.isActiveInHierarchy) return;
    object.isActiveInHierarchy = isActive;
    if (!isActive) ++object.deactivationCount;
    for (const auto& component : object.components) lifecycle->toSync.push_back(lifecycle->Ordered(*component));
    for (SceneObject* child : object.children) RefreshActivity(*child);
}

void Lifecycle::Sync(SceneObject& root) {
    auto& stack = lifecycle->toSync;
    // A nested Sync, made by a hook, works above this mark and shrinks the stack back to its own,
    // so the outer entries stay untouched. The loop goes by index because nested pushes may move
    // the vector's storage.
    const size_t first = stack.size();
    RefreshActivity(root);
    std::sort(stack.begin() + static_cast<ptrdiff_t>(first), stack.end());
    for (size_t i = first; i < stack.size(); ++i) Sync(*stack[i].component);
    stack.resize(first);
}

void Lifecycle::Sync(Component& component) {
    const SceneObject& owner = *component.owner;
    if (!component.isCreated && !component.isDestroyed && owner.isActiveInHierarchy) {
        component.isCreated = true;
        // OnCreate may call SetEnabled, which comes back here. The flag makes that inner call
        // return, and the outer one reads the final enabled value below.
        component.isCreating = true;
        Guarded([&] { component.OnCreate(); });
        component.isCreating = false;
    }
    const bool shouldRun = component.enabled && owner.isActiveInHierarchy && !component.isDestroyed;
    if (shouldRun == component.isRunning || component.isCreating) return;

    component.isRunning = shouldRun;
    if (!shouldRun) {
        Unlist(component);
        Guarded([&] { component.OnDisable(); });
        return;
    }
    // A first start is delayed, and RunStarts then lists the component. Either way this comes
    // before OnEnable: if that hook disables the component, Unlist finds the entries it has to
    // empty.
    if (component.isStarted || !component.Class()->Defines(Hook::Start)) {
        List(component);
    } else {
        lifecycle->toStart.emplace_back(component);
    }
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::List(Component& component) {
    for (const Hook hook : UPDATE_HOOKS) {
        if (!component.Class()->Defines(hook)) continue;
        UpdateList& list = lifecycle->lists[static_cast<size_t>(hook)];
        const OrderedComponent entry = lifecycle->Ordered(component);
        if (!list.entries.empty() && entry < list.entries.back()) list.isSorted = false;
        component.listIndex[static_cast<size_t>(hook)] = static_cast<int>(list.entries.size());
        list.entries.push_back(entry);
    }
}

void Lifecycle::Unlist(Component& component) {
    for (size_t hook = 0; hook < UPDATE_HOOKS.size(); ++hook) {
        const int index = std::exchange(component.listIndex[hook], Component::NOT_LISTED);
        if (index == Component::NOT_LISTED) continue;
        lifecycle->lists[hook].entries[index].component = nullptr;
        lifecycle->lists[hook].hasGaps = true;
    }
}

void Lifecycle::Tidy(Hook hook) {
    UpdateList& list = lifecycle->lists[static_cast<size_t>(hook)];
    if (!list.hasGaps && list.isSorted) return;
    std::erase_if(list.entries, [](const OrderedComponent& entry) { return !entry.component; });
    if (!list.isSorted) std::sort(list.entries.begin(), list.entries.end());
    // Erasing and sorting move entries, so each component must learn its new index, or Unlist
    // would empty the entry of another.
    for (size_t i = 0; i < list.entries.size(); ++i) {
        list.entries[i].component->listIndex[static_cast<size_t>(hook)] = static_cast<int>(i);
    }
    list.hasGaps = false;
    list.isSorted = true;
}

void Lifecycle::RunStarts() {
    // OnStart may activate more components, which land in toStart, so this repeats until nothing
    // is due.
    while (!lifecycle->toStart.empty()) {
        auto& starting = lifecycle->starting;
        for (const Handle<Component>& component : lifecycle->toStart) {
            if (component) starting.push_back(lifecycle->Ordered(*component));
        }
        lifecycle->toStart.clear();
        std::sort(starting.begin(), starting.end());
        for (const OrderedComponent& entry : starting) {
            Component& component = *entry.component;
            // A component disabled and enabled again before its start is queued twice, and the
            // second entry stops here. One that is disabled now is queued again when it next runs.
            if (!component.isRunning || component.isStarted) continue;
            component.isStarted = true;
            List(component);
            Guarded([&] { component.OnStart(); });
        }
        starting.clear();
    }
}

void Lifecycle::Run(Hook hook) {
    static constexpr std::array METHODS{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    RunStarts();
    Tidy(hook);
    const auto method = METHODS[static_cast<size_t>(hook)];
    const auto& entries = lifecycle->lists[static_cast<size_t>(hook)].entries;
    // The count is taken once, so components listed during this pass wait for the next one. Those
    // unlisted meanwhile have a null entry.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (Component* component = entries[i].component) Guarded([&] { (component->*method)(); });
    }
}

template <class Call>
void Lifecycle::SendToAll(Call call) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->isCreated) Guarded([&] { call(*component); });
    }
}

void Lifecycle::SendPause(bool isPaused) {
    SendToAll([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Lifecycle::SendQuit() {
    SendToAll([](Component& component) { component.OnQuit(); });
}

void Lifecycle::RequestDestroy(Object& objectOrComponent, float delay) {
    lifecycle->toDestroy.push_back({objectOrComponent, delay});
}

// By index, as destroying may ask for more.
void Lifecycle::DestroyRequested() {
    auto& requests = lifecycle->toDestroy;
    for (size_t i = 0; i < requests.size(); ++i) {
        Object* target = requests[i].target;
        // A request is carried out on the first call that finds no time left: 0.05 seconds in
        // steps of 0.02 count down to 0.03, 0.01 and -0.01, and the fourth call destroys the
        // target.
        if (!target || requests[i].secondsLeft > 0.f) {
            requests[i].secondsLeft -= Time::Delta();
        } else if (auto* object = dynamic_cast<SceneObject*>(target)) {
            EndTrees({&object, 1});
            object->LeaveParent();
            delete object;
        } else {
            Remove(static_cast<Component&>(*target));
        }
    }
    std::erase_if(requests, [](const DestroyRequest& request) { return !request.target; });
}

void Lifecycle::End(Component& component) {
    if (std::exchange(component.isDestroyed, true)) return;
    // With isDestroyed set, Sync can only disable: OnDisable comes before OnDestroy, and a
    // component that was never created is not created now.
    Sync(component);
    if (component.isCreated) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Remove(Component& component) {
    End(component);
    auto& components = component.owner->components;
    // Searched after the hooks, as they may have changed the list. The local owner then frees the
    // component only once the list no longer holds it.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*slot);
    components.erase(slot);
}

void Lifecycle::EndTrees(std::span<SceneObject* const> roots) {
    // Marking the trees before the first Sync keeps hooks from reactivating a part of them. That
    // Sync disables what was running before the first OnDestroy.
    for (SceneObject* root : roots) root->ForEachInTree([](SceneObject& object) { object.isDying = true; });
    for (SceneObject* root : roots) Sync(*root);

    // A hook may move a living object under a dying one, so look again until none is left.
    std::vector<Component*> living;
    do {
        living.clear();
        for (SceneObject* root : roots) {
            root->ForEachInTree([&living](SceneObject& object) {
                for (const auto& component : object.components) {
                    if (component->isCreated && !component->isDestroyed) living.push_back(component.get());
                }
            });
        }
        // The engine's components were made first and go last.
        std::ranges::stable_partition(living,
                                      [](Component* c) { return c->Class()->callOrder > ENGINE_CALL_ORDER / 2; });
        // The split lies at -5000, so a gameplay component with a callOrder of -100 still ends
        // before the engine's at -10000.
        for (Component* component : living) End(*component);
    } while (!living.empty());
}

}  // namespace engine
