#pragma once

#include <deque>

#include "core/game.h"

namespace game {

// The scene object that a pooled thing is, or sits on.
inline SceneObject& SceneObjectOf(SceneObject& object) {
    return object;
}
inline SceneObject& SceneObjectOf(const Component& component) {
    return component.Owner();
}

// Reuses copies of one template, first in, first out. T is SceneObject or a component class.
// The pool knows only its idle copies: whoever takes one stores it back, or destroys it.
template <class T>
class SimplePool {
public:
    using ObjectAction = std::function<void(T&)>;

    SimplePool() = default;
    // With `shouldSwitchObjects`, copies are inactive exactly while they are idle.
    explicit SimplePool(Handle<T> original, int amountOfPregenerated = 0, SceneObject* parent = nullptr,
                        bool shouldSwitchObjects = true, const ObjectAction& objectAction = {})
        : objectTemplate(original), isNeedEnableObjects(shouldSwitchObjects) {
        for (int i = 0; i < amountOfPregenerated; ++i) AddObject(parent);
        if (!objectAction) return;
        for (const Handle<T>& object : GetAllPooledObjects()) objectAction(*object);
    }

    Handle<T> EnemyTemplate() const { return objectTemplate; }
    void SetEnemyTemplate(Handle<T> original) { objectTemplate = original; }

    void AddObject(SceneObject* parent = nullptr) { StoreObject(&Instantiate(*objectTemplate, parent)); }

    // The copy is activated before it is moved, so its OnEnable sees where it was last.
    T& GetObject(SceneObject* parent = nullptr) {
        T& object = TakeOldest();
        if (isNeedEnableObjects) SceneObjectOf(object).SetActive(true);
        SceneObjectOf(object).SetParent(parent);
        return object;
    }
    T& GetObject(SceneObject* parent, Vector3 position) {
        T& object = GetObject(parent);
        SceneObjectOf(object).SetPosition(position);
        return object;
    }

    // A copy that is idle already is not queued twice, so it is never handed out to two users.
    void StoreObject(T* object) {
        if (!object || std::ranges::find(objects, Handle<T>(object)) != objects.end()) return;
        if (isNeedEnableObjects) SceneObjectOf(*object).SetActive(false);
        objects.emplace_back(object);
    }

    // Destroys the idle copies.
    void Destroy() {
        for (const Handle<T>& object : objects) {
            if (object) engine::Destroy(SceneObjectOf(*object));
        }
        objects.clear();
    }

    // The idle copies, oldest first.
    int PoolObjectsCount() const { return static_cast<int>(objects.size()); }
    std::vector<Handle<T>> GetAllPooledObjects() const { return {objects.begin(), objects.end()}; }
    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }

private:
    T& TakeOldest() {
        while (!objects.empty() && !objects.front()) objects.pop_front();
        if (objects.empty()) AddObject();
        T& oldest = *objects.front();
        objects.pop_front();
        return oldest;
    }

    std::deque<Handle<T>> objects;
    Handle<T> objectTemplate;
    bool isNeedEnableObjects = true;
};

}  // namespace game
