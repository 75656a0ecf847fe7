#pragma once

#include "core/game.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

class CameraCullController;
class RoomSuperCreature;

// The small world that a super creature lives in, with the camera that films it for a museum card.
class SuperCreatureMiniWorldBackground : public Component {
public:
    SuperCreatureMiniWorldBackground();
    ~SuperCreatureMiniWorldBackground() override;

    // Shows the creature in its surroundings, or else the locker.
    void Initialize(bool shouldShowSuperCreature);

    // Frames the camera for a window of this shape (width over height) onto the middle of its picture as it is framed
    // on a screen of the normal shape, whatever the screen's shape.
    void FrameForWindow(float windowAspect);

    // Of the screen's size. It goes with this world.
    RenderTexture& GetRenderTexture();
    Camera& GetCamera() const;
    CameraCullController& CameraCull() const;
    RoomSuperCreature* SuperCreature() const;
    const std::string& SuperCreaturePath() const { return superCreaturePath; }
    // A template to put on the card; may be none.
    SceneObject* AdditionalEnvironmentToCreatureStand() const { return additionalEnvironmentToCreatureStand; }
    Color UnlockPlateColor() const { return unlockPlateColor; }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void PlaceCreature();

    Handle<SceneObject> additionalEnvironmentToCreatureStand;
    Handle<Camera> worldCamera;
    std::string superCreaturePath;  // empty for a world without one
    Handle<SceneObject> creatureParentTransform;
    Handle<CameraCullController> cameraCull;
    Handle<SceneObject> creatureLocker;
    Handle<SceneObject> environment;
    Color unlockPlateColor = WHITE;

    float normalFieldOfView = 0.f;  // the camera's own, for a screen of the normal shape
    std::unique_ptr<RenderTexture> renderTexture;
    Handle<RoomSuperCreature> roomSuperCreature;

    AUTHORED(SuperCreatureMiniWorldBackground, Component, additionalEnvironmentToCreatureStand, worldCamera,
             superCreaturePath, creatureParentTransform, cameraCull, creatureLocker, environment, unlockPlateColor);
};

}  // namespace game
