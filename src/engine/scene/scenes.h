#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// A loaded tree of objects.
class Scene : public Object {
public:
    Scene(std::string sceneName, int index);

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }  // -1 when it is not in the build list
    const std::vector<SceneObject*>& Roots() const { return top->Children(); }
    // The hidden object that the roots hang under.
    SceneObject& Top() const { return *top; }

private:
    std::string name;
    int buildIndex;
    std::unique_ptr<SceneObject> top;
};

enum class LoadMode { Single, Additive };

// A request to load or unload a scene. A routine can co_await it.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> shared) : state(std::move(shared)) {}

    // False when the request was refused: no such scene, or nothing to unload.
    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const;  // also when refused or cancelled
    void Cancel() const;

private:
    std::shared_ptr<State> state;
};

// The loaded scenes. A scene is named by its file under content/scenes/, without folders; the "SceneList" asset
// numbers them. Requests are applied in order at the start of a later frame, never inside the call.
class Scenes {
public:
    // Single destroys all loaded scenes first and makes the new one active.
    static SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static SceneLoad Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // Refused for the only scene and for one that is not loaded.
    static SceneLoad Unload(std::string_view name);
    static bool Exists(std::string_view name);

    // New root objects go to the active scene, and it owns the fog.
    static Scene& Active();
    static void SetActive(Scene& scene);
    static Scene* Find(std::string_view name);
    static Scene* Find(int buildIndex);
    static std::vector<Scene*> Loaded();  // oldest first

    // Makes the object a root that outlives every scene.
    static void KeepAcrossLoads(SceneObject& object);
    static void MoveToScene(SceneObject& object, Scene& scene);
    // The root objects of all loaded scenes, then the kept ones.
    static std::vector<SceneObject*> Roots();

    // The first component of the class on an active object, and all of them. These walk every object.
    template <class T>
    static T* FindFirst() {
        for (SceneObject* root : Roots()) {
            if (T* match = root->IsActiveSelf() ? root->GetComponentInChildren<T>() : nullptr) return match;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll(Include include = Include::Active) {
        std::vector<T*> found;
        for (SceneObject* root : Roots()) {
            if (!root->IsActiveSelf() && include == Include::Active) continue;
            for (T* match : root->GetComponentsInChildren<T>(include)) found.push_back(match);
        }
        return found;
    }

    // While a scene is being destroyed. Objects made meanwhile get no hooks and go with it.
    static bool IsTearingDown();

    static inline Event<Scene&, LoadMode> OnLoaded;  // after its objects' OnCreate and OnEnable, before OnStart
    static inline Event<Scene&> OnActiveChanged;     // for a new scene, before its objects' OnCreate

    // Where an object without a parent goes.
    static SceneObject& DefaultParent();

    // For the application and its frame loop.
    static void ApplyRequests();
    static void EndFrame();
    static void CreateFirst();
    static void DestroyAll();
};

}  // namespace engine
