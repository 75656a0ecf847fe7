#pragma once

#include <optional>

#include "core/game.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

// Keeps its object at a fixed offset from another.
class Follower : public Component {
public:
    static constexpr int CALL_ORDER = 100;  // after the target and the camera have moved

    // The offset is the one that the two have now.
    void SetTransformToFollow(SceneObject* target);

protected:
    void OnLateUpdate() override;

private:
    Handle<SceneObject> transformToFollow;
    Vector3 offset;

    AUTHORED(Follower, Component, transformToFollow, offset);
};

// A small canvas in the world that follows something and faces the camera.
class WorldUi : public Follower {
public:
    // The box in screen pixels around what it shows now; none while nothing of it can be seen.
    std::optional<Rect> SeenScreenBox();

protected:
    void OnLateUpdate() override;

    Handle<UiRect> uiRect;

private:
    Handle<SceneObject> cameraTransform;

    AUTHORED(WorldUi, Follower, uiRect);
};

}  // namespace game
