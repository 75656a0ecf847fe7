#pragma once

#include "core/game.h"

namespace game {

// The one component of its class in the loaded scenes. It lives as long as its scene.
//
//     class FogController : public Singleton<FogController> {
//         AUTHORED(FogController, Component, defaultFogInfo);
//     };
template <class T>
class Singleton : public Component {
public:
    // The one enabled first, or else the first on an active object, or else a new one, ready for use.
    static T& Instance() {
        if (!instance) instance = Scenes::FindFirst<T>();
        if (!instance)
            instance = SceneObject::Create(std::string(TypeName<T>()) + "(create automatics)").AddComponent<T>();
        return *instance;
    }
    // Neither searches nor creates.
    static bool IsInstanceExist() { return static_cast<bool>(instance); }

protected:
    Singleton() = default;

    // A second one runs beside the first without replacing it.
    void OnEnable() override {
        if (!instance) instance = static_cast<T*>(this);
    }

private:
    static inline Handle<T> instance;

    AUTHORED(Singleton, Component);
};

}  // namespace game
