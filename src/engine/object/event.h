#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/object/object.h"

namespace engine {

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    // Ends every subscription of the listener.
    void Remove(const Object* listener);
    void Clear();
    bool HasListeners() const;
    // Over all events, ended ones included until their event next drops them.
    static size_t SubscriptionCount();

protected:
    // The bytes of a method pointer; zero for a lambda.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    void Subscribe(const Object* listener, const MethodKey& method, Call call);
    void Unsubscribe(const Object* listener, const MethodKey& method);
    void Dispatch(void* arguments);

private:
    struct Subscription;
    struct Raising;

    void DropEnded();

    std::vector<std::shared_ptr<Subscription>> subscriptions;
    Raising* raising = nullptr;
};

// A multicast callback. Handlers run in subscription order, and a subscription ends with its listener.
// While it is raised, handlers may subscribe (called from the next raise on), unsubscribe (not called any more),
// raise it again or destroy it. A handler that fails does not keep the others from running.
template <class... Args>
class Event : public EventBase {
public:
    // `handler` is a method of the listener or any callable; it may leave out all of the arguments.
    // A listener's method is subscribed once, however often it is added.
    template <class Listener, class Handler>
    void Add(Listener* listener, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Subscribe(listener, KeyOf(handler), [listener, handler](void* arguments) {
                if constexpr (std::is_invocable_v<Handler, Listener*, Args&...>) {
                    std::apply([&](Args&... args) { (listener->*handler)(args...); }, Unpack(arguments));
                } else {
                    (listener->*handler)();
                }
            });
        } else {
            Subscribe(listener, {}, [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
                if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                    std::apply(handler, Unpack(arguments));
                } else {
                    handler();
                }
            });
        }
    }

    using EventBase::Remove;
    template <class Method>
    void Remove(const Object* listener, Method method) {
        Unsubscribe(listener, KeyOf(method));
    }

    void Raise(Args... args) {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    static Arguments& Unpack(void* arguments) { return *static_cast<Arguments*>(arguments); }
};

}  // namespace engine
