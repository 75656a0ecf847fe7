#pragma once

#include <set>

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class Camera;
class RenderTexture;
class UiImage;
}  // namespace engine

namespace game {

class CopyAnotherCameraSettings;

// A second camera that draws some 3D objects above the interface. It runs only while someone needs it.
class ObjectOverUICameraController : public Singleton<ObjectOverUICameraController> {
public:
    // Adds or removes a requester; any Object serves as the token.
    void EnabledCamera(bool isEnabled, Handle<Object> id);

private:
    void OnCreate() override;
    void OnStart() override;
    void EnableBetween(auto& beginning, auto& end, Object& id);
    void CopyLens();
    void FitTexture();
    void Refresh();

    Handle<Camera> objectsCamera;
    Handle<RenderTexture> rendererTexture;
    std::vector<Handle<UiImage>> renderTextureImages;
    Handle<CopyAnotherCameraSettings> copyAnotherCameraSettings;

    Object winFlyingObjectId;
    Object eatSpecialCreatureFlyingObjectId;
    Object museumObjectId;
    Object chestRoomId;
    std::set<Handle<Object>> objectWhoEnableTexture;

    AUTHORED(ObjectOverUICameraController, Component, objectsCamera, rendererTexture, renderTextureImages,
             copyAnotherCameraSettings);
};

}  // namespace game
