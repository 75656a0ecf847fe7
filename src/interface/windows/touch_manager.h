#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class EventSystem;
}

namespace game {

// The input lock. While any object holds it, the interface gets no touches.
// It is a set of owners, not a counter, and a lock ends with its owner.
class TouchManager : public Singleton<TouchManager> {
public:
    static constexpr int CALL_ORDER = -100;

    // F1, when the game was started with --debug.
    static inline Event<> OnDebug;

    static void DisableInput(Handle<Object> who);
    static void EnableInput(Handle<Object> who);
    static bool IsInputLocked();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ApplyLocks();

    static inline Global<std::vector<Handle<Object>>> disableObjects;

    Handle<EventSystem> mainEventSystem;  // when left out: the scene's

    AUTHORED(TouchManager, Component, mainEventSystem);
};

}  // namespace game
