/*
 * Keeps subscriptions in a list and calls them in order. Ending one only clears its listener id,
 * which then resolves to nothing; DropEnded erases the entry later, and only while no raise is in
 * progress, so that the indices in Dispatch stay valid. Nested raises form a chain of records on
 * the stack.
 */
#include "engine/object/event.h"

#include <algorithm>

#include "engine/diagnostics/log.h"

namespace engine {

namespace {
constinit size_t subscriptionCount = 0;
}

struct EventBase::Subscription {
    Subscription(ObjectId who, const MethodKey& key, Call handler)
        : listener(who), method(key), call(std::move(handler)) {
        ++subscriptionCount;
    }
    ~Subscription() { --subscriptionCount; }

    bool IsLive() const { return Object::Resolve(listener) != nullptr; }

    ObjectId listener;
    MethodKey method;
    Call call;
};

// One raise in progress. It lives on the stack, where it can still be read after a handler destroyed the event.
struct EventBase::Raising {
    Raising* outer;
    bool isEventGone = false;
};

EventBase::~EventBase() {
    // Tells each raise still on the stack, outer ones too, to return without touching the members
    // again.
    for (Raising* raise = raising; raise; raise = raise->outer) raise->isEventGone = true;
}

void EventBase::Subscribe(const Object* listener, const MethodKey& method, Call call) {
    if (!listener) Fail("an event needs a listener; give Application::Lifetime() for code that has none");
    DropEnded();
    const auto isSame = [&](const auto& other) { return other->listener == listener->Id() && other->method == method; };
    // A zero key is exempt: two lambdas of one listener cannot be told apart, so both are kept.
    if (method != MethodKey{} && std::ranges::any_of(subscriptions, isSame)) return;
    subscriptions.push_back(std::make_shared<Subscription>(listener->Id(), method, std::move(call)));
}

void EventBase::Unsubscribe(const Object* listener, const MethodKey& method) {
    if (!listener) return;
    for (const auto& subscription : subscriptions) {
        if (subscription->listener == listener->Id() && subscription->method == method) subscription->listener = {};
    }
}

void EventBase::Remove(const Object* listener) {
    if (!listener) return;
    for (const auto& subscription : subscriptions) {
        if (subscription->listener == listener->Id()) subscription->listener = {};
    }
}

void EventBase::Clear() {
    for (const auto& subscription : subscriptions) subscription->listener = {};
    DropEnded();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(subscriptions, &Subscription::IsLive);
}

size_t EventBase::SubscriptionCount() {
    return subscriptionCount;
}

void EventBase::Dispatch(void* arguments) {
    Raising raise{raising};
    raising = &raise;
    bool hasEnded = false;
    for (size_t i = 0, count = subscriptions.size(); i < count; ++i) {
        // This copy keeps the callable alive while it runs, even if its handler destroys the event
        // or makes the vector reallocate by subscribing.
        const std::shared_ptr<Subscription> subscription = subscriptions[i];
        if (subscription->IsLive()) {
            Guarded([&] { subscription->call(arguments); });
            if (raise.isEventGone) return;
        } else {
            hasEnded = true;
        }
    }
    // Comes before DropEnded, which does nothing while a raise is set; after a nested raise the
    // outer one is still set.
    raising = raise.outer;
    if (hasEnded) DropEnded();
}

void EventBase::DropEnded() {
    if (!raising) std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
}

}  // namespace engine
