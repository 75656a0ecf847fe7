/*
 * Builds a mini world's contents and films them into a texture that it owns. Initialize sizes the
 * texture, gives it to the camera, and shows either the environment with its creature or the
 * locker. The creature is loaded from its template when first needed and kept for later calls.
 * FrameForWindow may come before or after Initialize, since the texture is made on first use.
 */
#include "meta/museum/mini_worlds/super_creature_mini_world_background.h"

#include "core/camera/scaling/aspect_scaling.h"
#include "core/loading/template_loader.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "meta/museum/mini_worlds/camera_cull_controller.h"
#include "meta/museum/room_super_creature.h"

namespace game {

REGISTER(SuperCreatureMiniWorldBackground);

// Defined here because the unique_ptr needs the complete RenderTexture, which the header only
// declares.
SuperCreatureMiniWorldBackground::SuperCreatureMiniWorldBackground() = default;
SuperCreatureMiniWorldBackground::~SuperCreatureMiniWorldBackground() = default;

void SuperCreatureMiniWorldBackground::OnCreate() {
    // Taken before FrameForWindow overwrites the camera's value, so framing again starts from the
    // same angle and does not build up.
    normalFieldOfView = worldCamera->fieldOfView;
}

void SuperCreatureMiniWorldBackground::Initialize(bool shouldShowSuperCreature) {
    // The texture may date from an earlier call, when the screen had another size.
    GetRenderTexture().Resize(Screen::Width(), Screen::Height());
    worldCamera->targetTexture = GetRenderTexture();
    if (shouldShowSuperCreature && !roomSuperCreature) PlaceCreature();
    creatureLocker->SetActive(!shouldShowSuperCreature);
    environment->SetActive(shouldShowSuperCreature);
}

void SuperCreatureMiniWorldBackground::FrameForWindow(float windowAspect) {
    const Vector2 picture = GetRenderTexture().NativeSize();
    worldCamera->fieldOfView = FieldOfViewThroughWindow(normalFieldOfView, picture.x / picture.y, windowAspect);
}

void SuperCreatureMiniWorldBackground::PlaceCreature() {
    const auto* original = TemplateLoader::LoadObject<RoomSuperCreature>(superCreaturePath);
    // Leaves roomSuperCreature empty, so SuperCreature returns null and a later Initialize tries
    // again.
    if (!original) return;
    const SceneObject& place = *creatureParentTransform;
    roomSuperCreature = Instantiate(*original, place.Position(), place.Rotation(), creatureParentTransform);
    roomSuperCreature->Owner().SetLocalScale(ONE);
    // Lets the cull controller hold the creature still while its world is not being drawn.
    cameraCull->SetCreatureAnimator(roomSuperCreature->GetAnimator());
}

RenderTexture& SuperCreatureMiniWorldBackground::GetRenderTexture() {
    if (!renderTexture) {
        renderTexture = std::make_unique<RenderTexture>();
        renderTexture->Resize(Screen::Width(), Screen::Height());
    }
    return *renderTexture;
}

Camera& SuperCreatureMiniWorldBackground::GetCamera() const {
    return *worldCamera;
}

CameraCullController& SuperCreatureMiniWorldBackground::CameraCull() const {
    return *cameraCull;
}

RoomSuperCreature* SuperCreatureMiniWorldBackground::SuperCreature() const {
    return roomSuperCreature;
}

void SuperCreatureMiniWorldBackground::Validate(Faults& faults) const {
    // An empty path is valid; one that is filled in has to load.
    faults.Require(superCreaturePath.empty() || TemplateLoader::LoadObject<RoomSuperCreature>(superCreaturePath),
                   "superCreaturePath names no RoomSuperCreature template");
}

}  // namespace game
