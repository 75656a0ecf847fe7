#pragma once

#include <type_traits>

#include "engine/object/object.h"
#include "engine/object/type_name.h"

namespace engine {

class AnyHandle {
public:
    AnyHandle() = default;
    explicit AnyHandle(ObjectId target) : id(target) {}

    ObjectId Id() const { return id; }
    Object* GetObject() const { return Object::Resolve(id); }
    explicit operator bool() const { return GetObject() != nullptr; }
    void Reset() { id = {}; }
    void SetId(ObjectId target) { id = target; }

protected:
    [[noreturn]] static void FailEmpty(std::string_view typeName);

    ObjectId id;
};

// A reference that is safe to keep across frames: it reads as empty once its target is destroyed. It owns nothing.
// Going through an empty one is a reported error that ends the current call. T is an Object, or an interface that
// an Object implements, and may be only declared where the handle is a field.
template <class T>
class Handle : public AnyHandle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : AnyHandle(IdOf(target)) {}
    Handle(T& target) : AnyHandle(IdOf(&target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : AnyHandle(other.Id()) {}

    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(GetObject());
        } else {
            return dynamic_cast<T*>(GetObject());
        }
    }
    T* operator->() const {
        T* target = Get();
        if (!target) FailEmpty(TypeName<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return GetObject() != nullptr; }

    // Handles compare by what they named, alive or not, so they keep their place as keys.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return id == other.Id();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !GetObject(); }
    auto operator<=>(const Handle& other) const { return id <=> other.id; }

private:
    static ObjectId IdOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target ? static_cast<const Object*>(target)->Id() : ObjectId{};
        } else {
            const auto* object = dynamic_cast<const Object*>(target);
            return object ? object->Id() : ObjectId{};
        }
    }
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& handle) const noexcept {
        return std::hash<engine::ObjectId>()(handle.Id());
    }
};
