/*
 * Keeps the mini worlds in step with the cards that show them. AddNewWorlds pairs a card with a
 * world and records where its camera rests. UpdateCurrentWorld switches on the current card's
 * world and its neighbours, shifting their cameras with the scroll, and switches off the rest.
 * LockAnotherWorlds narrows the drawing down to the middle card's world.
 */
#include "meta/museum/mini_worlds/super_creature_room_mini_worlds_group.h"

#include <span>

#include "engine/render/camera.h"
#include "meta/museum/carousel/super_creature_group_placeholder.h"
#include "meta/museum/mini_worlds/camera_cull_controller.h"
#include "meta/museum/mini_worlds/super_creature_mini_world_background.h"

namespace game {

REGISTER(SuperCreatureRoomMiniWorldsGroup);

void SuperCreatureRoomMiniWorldsGroup::AddNewWorlds(SuperCreatureGroupPlaceholder& creaturePlaceholder,
                                                    SuperCreatureMiniWorldBackground& miniWorld,
                                                    bool emptyPlaceholder) {
    if (!emptyPlaceholder) {
        // Spaces the worlds out along x by the number of entries so far: the third one stands at
        // twice the offset.
        const float x = static_cast<float>(worlds.size()) * MINI_WORLDS_POSITION_OFFSET;
        miniWorld.Owner().SetParent(&Owner());
        miniWorld.Owner().SetPosition({x, Owner().Position().y, Owner().Position().z});
    }
    miniWorld.FrameForWindow(creaturePlaceholder.PortalAspect());
    SceneObject& camera = miniWorld.GetCamera().Owner();
    worlds.push_back({creaturePlaceholder, camera, miniWorld});
    // Read after the world has been moved, as Activate works from this point. For a camera that is
    // already listed, emplace keeps the first point.
    camerasCenterPoint.emplace(camera, camera.Position());
}

void SuperCreatureRoomMiniWorldsGroup::UpdateCurrentWorld(const SuperCreatureGroupPlaceholder* currentPlaceholder) {
    const auto found = std::ranges::find_if(
        worlds, [=](const WorldInfo& world) { return world.creatureGroupPlaceholder.Get() == currentPlaceholder; });
    const ptrdiff_t current = found == worlds.end() ? -1 : found - worlds.begin();
    // Clamped to the list: of five worlds, current 4 gives 3 and 4, and current 0 gives 0 and 1.
    // An unknown card counts as -1 and leaves just the first world, or none in an empty list.
    const std::span neighbourhood(worlds.begin() + std::max<ptrdiff_t>(current - 1, 0),
                                  worlds.begin() + std::min(current + 2, std::ssize(worlds)));

    for (const WorldInfo& world : neighbourhood) Activate(world);
    for (const WorldInfo& world : worlds) {
        // Compares cameras rather than entries, so a world that also serves a card in the
        // neighbourhood stays on.
        const bool isNeeded = std::ranges::count(neighbourhood, world.camera, &WorldInfo::camera) > 0;
        if (!isNeeded) world.miniWorld->Owner().SetActive(false);
    }
}

void SuperCreatureRoomMiniWorldsGroup::Activate(const WorldInfo& world) {
    world.miniWorld->CameraCull().EnableRender(true, false);
    world.miniWorld->Owner().SetActive(true);
    const float offCenter = scrollCenter.x - world.creatureGroupPlaceholder->Owner().Position().x;
    // Set from the resting point and not from the present position, so repeated calls do not add
    // up to a drift.
    world.camera->SetPosition(camerasCenterPoint[world.camera] + RIGHT * offCenter * STATIC_CAMERA_FACTOR);
}

void SuperCreatureRoomMiniWorldsGroup::LockAnotherWorlds(const SuperCreatureGroupPlaceholder* placeholder) {
    for (const WorldInfo& world : worlds) {
        CameraCullController& cull = world.miniWorld->CameraCull();
        const bool isInMiddle = world.creatureGroupPlaceholder.Get() == placeholder;
        // A world that is stopped before its first picture asks for one more, so that its card has
        // something to show.
        cull.EnableRender(isInMiddle, !isInMiddle && !cull.IsAnythingRenderer());
    }
}

void SuperCreatureRoomMiniWorldsGroup::DestroyAll() {
    for (const WorldInfo& world : worlds) {
        world.miniWorld->Owner().SetActive(false);  // one more picture would switch the board's fog off
        DestroyOwner(world.miniWorld);
    }
    worlds.clear();
    camerasCenterPoint.clear();
}

}  // namespace game
