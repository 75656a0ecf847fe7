#pragma once

#include "core/game.h"
#include "core/pools/simple_pool.h"
#include "core/singletons/singleton.h"

namespace game {

// A scene's pools, one for each template and made on first use. T is SceneObject or a component class.
class PoolManager : public Singleton<PoolManager> {
public:
    template <class T>
    T& GetObject(const Handle<T>& original, SceneObject* parent, Vector3 position) {
        return static_cast<T&>(PoolOf(original).GetObject(parent, position));
    }

    // Nothing happens without a template or an object. The new parent is the manager.
    template <class T>
    void StoreObject(const Handle<T>& original, std::type_identity_t<T>* object, bool isNeedChangeParent) {
        if (!original || !object) return;
        if (isNeedChangeParent) SceneObjectOf(*object).SetParent(&Owner());
        PoolOf(original).StoreObject(object);
    }

    // Fills a pool ahead of its use, unless the template has one already.
    template <class T>
    void CreateSimplePool(const Handle<T>& original, int amountCount, bool isNeedEnableObjects,
                          const typename SimplePool<T>::ObjectAction& objectAction = {}) {
        Pools<Kind<T>>& pools = PoolsOf<T>();
        if (pools.contains(original)) return;
        const auto prepare = [&](Kind<T>& object) {
            if (objectAction) objectAction(static_cast<T&>(object));
        };
        pools.emplace(original, SimplePool<Kind<T>>(original, amountCount, nullptr, isNeedEnableObjects, prepare));
    }

    // Both destroy the idle copies and forget the pools.
    template <class T>
    void ClearSimplePool(const Handle<T>& original) {
        if (auto pool = PoolsOf<T>().extract(original)) pool.mapped().Destroy();
    }
    void ClearSimplePools();

private:
    template <class T>
    using Kind = std::conditional_t<std::is_same_v<T, SceneObject>, SceneObject, Component>;
    template <class K>
    using Pools = std::map<Handle<K>, SimplePool<K>>;

    template <class T>
    Pools<Kind<T>>& PoolsOf() {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return pooledSceneObjects;
        } else {
            return pooledComponentObjects;
        }
    }
    template <class T>
    SimplePool<Kind<T>>& PoolOf(const Handle<T>& original) {
        const Handle<Kind<T>> key = original;
        return PoolsOf<T>().try_emplace(key, key).first->second;
    }

    Pools<SceneObject> pooledSceneObjects;
    Pools<Component> pooledComponentObjects;

    AUTHORED(PoolManager, Component);
};

// Marks a template as meant for a pool.
class PoolableObject : public Component {
    AUTHORED(PoolableObject, Component);
};

}  // namespace game
