#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    static void ResetAll();

protected:
    GlobalBase();
    ~GlobalBase() = default;

private:
    virtual void Reset() = 0;

    GlobalBase* next;
};

// A static variable that Application::Reset() puts back to its first value, so that every test starts clean.
// Static events and handles need none: they empty themselves when the objects go.
//
//     static inline Global<bool> IsYFollowEnabled{true};
template <class T>
class Global final : public GlobalBase {
public:
    Global() : value() {}
    explicit Global(T first) : value(first), restore([](Global& g) { g.value = *g.initial; }) {
        initial = std::make_unique<T>(std::move(first));
    }

    T& operator*() { return value; }
    T* operator->() { return &value; }
    operator T&() { return value; }
    template <class U>
    Global& operator=(U&& other) {
        value = std::forward<U>(other);
        return *this;
    }

private:
    void Reset() override {
        if (restore) return restore(*this);
        std::destroy_at(&value);
        std::construct_at(&value);
    }

    T value;
    void (*restore)(Global&) = nullptr;
    std::unique_ptr<T> initial;
};

}  // namespace engine
