#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace engine {

// Makes the calls into components, in the order that Component promises. Internal to the engine.
class Lifecycle {
public:
    // Brings the hooks of a tree, or of one component, in line with their active and enabled flags.
    static void Sync(SceneObject& root);
    static void Sync(Component& component);

    static void RunStarts();
    // One of the three update hooks, after any starts that are due.
    static void Run(Hook hook);
    static void SendPause(bool isPaused);
    static void SendQuit();

    static void RequestDestroy(Object& objectOrComponent, float delay);
    static void DestroyRequested();
    // Disables, then destroys, every component in the trees. The objects stay for their owner to delete.
    static void EndTrees(std::span<SceneObject* const> roots);

private:
    static void RefreshActivity(SceneObject& object);
    static void List(Component& component);
    static void Unlist(Component& component);
    static void Tidy(Hook hook);
    static void End(Component& component);
    static void Remove(Component& component);
    template <class Call>
    static void SendToAll(Call call);
};

}  // namespace engine
