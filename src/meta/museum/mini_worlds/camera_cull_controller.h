#pragma once

#include "core/fog/fog_info.h"
#include "core/game.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

// Draws a mini world on demand, in its own light and fog. While it rests the last picture stays, and the creature
// holds still so that it goes on from there.
class CameraCullController : public Component {
public:
    // Does nothing, the request for one more picture included, when it is already so.
    void EnableRender(bool isEnable, bool isNeedOneMore);
    // Leaves the scene's fog switched off.
    void RenderCamera();
    bool IsRendering() const { return isNeedRender; }
    bool IsAnythingRenderer() const { return isAnythingRenderer; }
    void SetCreatureAnimator(Animator& animator);

    const FogInfo& GetFog() const { return fog; }
    SceneObject& LightOnCull() const { return *lightOnCull; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void RenderIfNeeded();
    void SetCreatureMoving(bool isMoving);

    std::vector<Handle<SceneObject>> disableOnRenderStop;
    Handle<Camera> camera;
    Handle<SceneObject> lightOnCull;
    FogInfo fog;
    bool isLateUpdate = true;     // draws after the frame's updates only
    bool isNormalUpdate = false;  // without isLateUpdate: among the updates only, rather than there and after them

    bool isNeedRender = false;
    bool isNeedOneRender = false;
    bool isAnythingRenderer = false;
    Handle<Animator> creatureAnimator;
    float previousAnimatorSpeed = 0.f;

    AUTHORED(CameraCullController, Component, disableOnRenderStop, camera, lightOnCull, fog, isLateUpdate,
             isNormalUpdate);
};

}  // namespace game
