#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Faults;
class Object;
struct ClassInfo;

using Action = std::function<void()>;

// Names one object for ever: a slot is reused only under a new generation. Zero names none.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
    Object* object;
    uint32_t generation;
    uint32_t nextFree;
};
extern ObjectSlot* objectSlots;

}  // namespace detail

// Anything with an identity and a life that others can be tied to: the target of a handle, the listener of an event,
// the id of a tween. Plain classes derive from it to listen to events, and a bare Object member serves as a token.
// Objects live on the main thread.
class Object {
public:
    using Self = Object;

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    // None once the object is gone.
    static Object* Resolve(ObjectId id) {
        const detail::ObjectSlot& slot = detail::objectSlots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // None for objects that were not made by the engine.
    const ClassInfo* Class() const { return classInfo; }

    // Reports authored values that the code cannot work with. Called by the content check, on templates and assets.
    virtual void Validate(Faults&) const {}

    // Wraps a callback that is handed to others, so that it does nothing once this object is gone.
    template <class Callable>
    auto WhileAlive(Callable callable) const {
        return [self = id, callable = std::move(callable)](auto&&... args) mutable {
            if (Resolve(self)) callable(std::forward<decltype(args)>(args)...);
        };
    }

    template <class List>
    void ListFields(List&) {}

private:
    friend struct ClassInfo;

    ObjectId id;
    const ClassInfo* classInfo = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(engine::ObjectId id) const noexcept { return id.index | size_t{id.generation} << 32; }
};
