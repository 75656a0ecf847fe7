/*
 * Takes a print from a pool at each footstep event, lays it under the foot and returns the oldest
 * prints to the pool once there are too many. Each update measures the distance moved, which
 * decides whether the next step makes a sound.
 */
#include "core/components/walking_tracer.h"

#include "core/audio/audio_manager.h"
#include "core/extensions/lists.h"
#include "core/extensions/vectors.h"
#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER(WalkingTracer);

void WalkingTracer::OnCreate() {
    footPool.SetEnemyTemplate(footPrintTemplate);
    lastPosition = Owner().Position();
}

void WalkingTracer::OnUpdate() {
    const Vector3 position = Owner().Position();
    // The exchange stores the new position and hands back the previous one. With the default
    // limit, moving 0.02 in a frame is audible and standing still is not.
    canSpawnAudio = Distance(position, std::exchange(lastPosition, position)) > minDistanceToPlayerAudio;
}

void WalkingTracer::OnDestroy() {
    for (const Handle<SpriteRenderer>& print : placedFoots) DestroyOwner(print);
    footPool.Destroy();
}

void WalkingTracer::OnClipEvent(const ClipEvent& event) {
    if (event.name == "CastFootPrint") CastFootPrint(static_cast<Foot>(event.number));
}

void WalkingTracer::CastFootPrint(Foot foot) {
    const Handle<SceneObject>* sole = Extensions::ValueOrNone(footTransforms, foot);
    // A foot without an entry leaves no print and makes no sound.
    if (!sole) return;

    SpriteRenderer& print = footPool.GetObject(nullptr, (*sole)->Position() + footPrintOffset);
    const Vector3 lying = footPrintTemplate->Owner().LocalEulerAngles();
    // The template's tilt is kept and only the heading follows the creature.
    print.Owner().SetEulerAngles({lying.x, transformWithRotation->EulerAngles().y, lying.z});
    if (isOverridingPrintScale) print.Owner().SetLocalScale(Vector3(printScale));
    if (isOverridingPrintColor) print.color = footPrintColor;

    placedFoots.emplace_back(print);
    // With a limit of 2, a third print sends the first back. A limit of 0 or less returns even the
    // new print at once.
    for (; std::ssize(placedFoots) > std::max(maxPlacedFootPrints, 0); placedFoots.pop_front())
        footPool.StoreObject(placedFoots.front());
    if (canSpawnAudio) AudioManager::Play(SoundType::PlayerFoorPrint);
}

}  // namespace game
