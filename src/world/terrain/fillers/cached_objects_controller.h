#pragma once

#include "core/game.h"

namespace game {

class GroundChunk;

// The base of the fillers, which make a tile's objects from lists of poses when the tile is first used. What they make
// stays with the tile, and counts as if it had been placed by hand.
class CachedObjectsController : public Component {
public:
    // A local pose, authored as [position, angles, scale].
    struct Location {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = ONE;

        RECORD(position, rotation, scale);
    };

    void Initialize();

protected:
    virtual void FillCollections(GroundChunk& /*tile*/) {}

    // An instance that has its pose before it is created.
    template <class T>
    static T& Place(const T& original, const Location& pose, SceneObject& parent) {
        T& instance =
            Instantiate(original, parent.TransformPoint(pose.position), parent.Rotation() * pose.rotation, &parent);
        ObjectOf(instance).SetLocalScale(pose.scale);
        return instance;
    }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(Component& component) { return component.Owner(); }

    Handle<GroundChunk> groundChunk;  // the tile above it unless set
    bool isNeedCreate = true;

    AUTHORED(CachedObjectsController, Component, groundChunk, isNeedCreate);
};

// Marks an object as part of a tile's fillers.
class CacheControllerHelper : public Component {
    AUTHORED(CacheControllerHelper, Component);
};

}  // namespace game
