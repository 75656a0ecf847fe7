#pragma once

#include "core/game.h"

namespace game {

// The sign-in library's own way to the main thread. Unlike the SDK's, it always queues.
class VireoMainThreadDispatcher : public Component {
public:
    // Runs before the first scene.
    static void Initialize();
    // Main thread only.
    static VireoMainThreadDispatcher& Instance();

    // Any thread. Actions run in order in the next update, also those that are added during it. One that fails leaves
    // the rest for the frame after.
    static void Enqueue(Action action);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    static inline Handle<VireoMainThreadDispatcher> instance;

    AUTHORED(VireoMainThreadDispatcher, Component);
};

}  // namespace game
