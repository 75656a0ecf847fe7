/*
 * Runs coroutines that belong to components and sleep between frames. Start() lists a routine and
 * runs it to its first wait; co_await records the wait in the RunningRoutine, and Step() or
 * StepEndOfFrame() later resumes the frame that fell asleep. Nested routines share the entry of
 * the outermost one. Stopping only marks an entry, and a pass drops it together with its coroutine
 * frames.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

struct RunningRoutine {
    enum class Wait { Frame, EndOfFrame, Scaled, Real, Condition };

    RoutineId id;
    Handle<Component> owner;
    uint32_t ownerDeactivations;
    Routine outermost;
    Routine::Frame resumeAt;
    bool isOver = false;

    Wait wait = Wait::Frame;
    int64_t waitFrame = 0;
    float secondsLeft = 0.f;
    std::function<bool()> condition;

    // A deactivation since the start ends the routine for good, even if the owner is active again
    // by now, as the counts then differ.
    bool IsAlive() const { return !isOver && owner && owner->Owner().DeactivationCount() == ownerDeactivations; }

    void WaitFor(Wait kind, float seconds = 0.f) {
        wait = kind;
        waitFrame = Time::Frame();
        secondsLeft = seconds;
    }

    // Call once a frame.
    bool AdvanceWait() {
        // The frame in which a wait began does not count. Seconds{1} with deltas of 0.25 is due in
        // the fourth frame after it: 0.75, 0.5, 0.25, 0.
        if (wait == Wait::EndOfFrame || waitFrame == Time::Frame()) return false;
        if (wait == Wait::Condition) return condition();
        // NextFrame starts with 0 seconds left, so it is due here even while scaled time stands
        // still.
        secondsLeft -= wait == Wait::Real ? Time::UnscaledDelta() : Time::Delta();
        return secondsLeft <= 0.f;
    }
};

namespace {

struct RoutineList {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    uint64_t lastId = 0;
};

Global<RoutineList> routineList;

template <class IsDue>
void ResumeRoutines(IsDue isDue) {
    auto& routines = routineList->routines;
    // The count is fixed first, so a routine started during the pass is not resumed in it. Entries
    // live on the heap, so the reference survives a growing list.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        const bool succeeded = Guarded([&] {
            if (routine.IsAlive() && isDue(routine)) routine.resumeAt.resume();
        });
        if (!succeeded) routine.isOver = true;
    }
    // Erasing destroys coroutine frames, so it waits until the pass has no routine running.
    std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace

void Routine::Pause::await_suspend(Frame sleeper) const noexcept {
    sleeper.promise().running->resumeAt = sleeper;
}

// Returning the inner handle runs the inner routine at once; caller is where Return goes back to.
std::coroutine_handle<> Routine::Call::await_suspend(Frame outer) const noexcept {
    inner.promise().running = outer.promise().running;
    inner.promise().caller = outer;
    return inner;
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame ended) const noexcept {
    promise_type& promise = ended.promise();
    // After a stop or an exception the caller is not continued, so the whole chain ends.
    if (promise.caller && promise.running->IsAlive()) return promise.caller;
    promise.running->isOver = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    ReportCurrentException();
    running->isOver = true;
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    running->WaitFor(RunningRoutine::Wait::Frame);
    return {};
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
    running->WaitFor(RunningRoutine::Wait::EndOfFrame);
    return {};
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    running->WaitFor(RunningRoutine::Wait::Scaled, wait.count);
    return {};
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds wait) {
    running->WaitFor(RunningRoutine::Wait::Real, wait.count);
    return {};
}

Routine::Pause Routine::promise_type::Wait(std::function<bool()> isTrue) {
    running->WaitFor(RunningRoutine::Wait::Condition);
    running->condition = std::move(isTrue);
    // If the condition holds already, there is no sleep. A dead routine is not asked and goes to
    // sleep, so that a pass can drop it.
    return {running->IsAlive() && running->condition()};
}

RoutineId Routines::Start(Component& owner, Routine routine) {
    if (!owner.Owner().IsActiveInHierarchy()) return RoutineId::None;
    const Routine::Frame first = routine.frame;
    const auto id = static_cast<RoutineId>(++routineList->lastId);
    routineList->routines.push_back(std::make_unique<RunningRoutine>(
        RunningRoutine{id, owner, owner.Owner().DeactivationCount(), std::move(routine), first}));
    // Must be set before resume(), as the first co_await already writes through it.
    first.promise().running = routineList->routines.back().get();
    first.resume();
    return id;
}

void Routines::Stop(RoutineId id) {
    for (const auto& routine : routineList->routines) routine->isOver |= routine->id == id;
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : routineList->routines) routine->isOver |= routine->owner.Id() == owner.Id();
}

void Routines::Step() {
    ResumeRoutines([](RunningRoutine& routine) { return routine.AdvanceWait(); });
}

void Routines::StepEndOfFrame() {
    ResumeRoutines([](RunningRoutine& routine) { return routine.wait == RunningRoutine::Wait::EndOfFrame; });
}

}  // namespace engine
