#pragma once

#include <array>

#include "engine/diagnostics/log.h"
#include "engine/object/authored.h"
#include "engine/object/event.h"
#include "engine/object/global.h"
#include "engine/object/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;

// The call order of the engine's own components: they are ready before any gameplay component is created.
inline constexpr int ENGINE_CALL_ORDER = -10000;

// One aspect of a scene object. The engine makes it, fills its authored fields and then calls the hooks below.
// Components of templates never get a hook.
class Component : public Object {
public:
    // A class that declares a lower value is created, started and updated before the others.
    static constexpr int CALL_ORDER = 0;

    SceneObject& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    // A routine ends when the object is deactivated or the component destroyed; none starts on an inactive object.
    RoutineId StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopRoutine(RoutineId id) { Routines::Stop(id); }
    void StopAllRoutines() { Routines::StopAll(*this); }

protected:
    // When the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first update, and after every OnCreate and OnEnable of the same scene or instance.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only after OnCreate. Handles to this component, and to all that goes with it, still work here.
    virtual void OnDestroy() {}

    // Contacts reach every component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    // The world pose changed. Called once until the pose is next read, in the middle of the change:
    // note it, and read the pose later.
    virtual void OnPoseChanged() {}
    // The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    // A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    static constexpr int NOT_LISTED = -1;

    SceneObject* owner = nullptr;
    std::array<int, 3> listIndex{NOT_LISTED, NOT_LISTED, NOT_LISTED};  // by Hook, in the three update lists
    bool enabled = true;
    bool isCreated = false;
    bool isCreating = false;
    bool isStarted = false;
    bool isRunning = false;
    bool isDestroyed = false;

    AUTHORED(Component, Object, enabled);
};

}  // namespace engine
