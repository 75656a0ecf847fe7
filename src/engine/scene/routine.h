#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RunningRoutine;

// What a routine can co_await, besides another Routine and anything with an IsDone() (a load, a tween).
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float count;  // of scaled time
};
struct RealSeconds {
    float count;
};
struct Until {
    // Not an aggregate: GCC 12 destroys the members of an awaited aggregate twice.
    explicit Until(std::function<bool()> condition) : isTrue(std::move(condition)) {}

    std::function<bool()> isTrue;  // asked once a frame, starting now
};

enum class RoutineId : uint64_t { None };

// A method that runs over several frames. Component::StartRoutine() runs its first step at once.
// Take parameters by value, and do not write one as a lambda with captures: neither would outlive the first wait.
//
//     Routine Lantern::Recover() {
//         co_await Seconds{recoverTime};
//         flame->Play();
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // Goes to sleep unless the wait is over already.
    struct Pause {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };
    struct Call {
        Frame inner;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
        void await_resume() const noexcept {}
    };
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(const Until& wait) { return Wait(wait.isTrue); }
        Call await_transform(const Routine& inner) { return {inner.frame}; }
        template <class Work>
        requires requires(const Work& work) { work.IsDone(); }
        Pause await_transform(const Work& work) {
            return Wait([work] { return work.IsDone(); });
        }
        Pause Wait(std::function<bool()> isTrue);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Routines;

    explicit Routine(Frame own) : frame(own) {}

    Frame frame;
};

// Keeps the routines of all components. Gameplay goes through Component.
class Routines {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Component& owner);

    static void Step();
    static void StepEndOfFrame();
};

}  // namespace engine
