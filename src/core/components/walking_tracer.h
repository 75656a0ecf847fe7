#pragma once

#include <deque>

#include "core/game.h"
#include "core/pools/simple_pool.h"
#include "engine/animation/clip_event.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

enum class Foot { ForwardRight, BackRight, BackLeft, ForwardLeft };

using FootToTransform = std::map<Foot, Handle<SceneObject>>;

// Leaves a short trail of footprints behind a creature, at the events of its walk.
class WalkingTracer : public Component, public IClipEventListener {
public:
    void CastFootPrint(Foot foot);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnClipEvent(const ClipEvent& event) override;

    FootToTransform footTransforms;
    Handle<SceneObject> transformWithRotation;  // gives the prints their heading
    Handle<SpriteRenderer> footPrintTemplate;
    Vector3 footPrintOffset = ZERO;
    int maxPlacedFootPrints = 0;
    float minDistanceToPlayerAudio = 0.01f;  // a frame's way under which a step is silent
    bool isOverridingPrintColor = false;
    Color footPrintColor;
    bool isOverridingPrintScale = false;
    float printScale = 1.f;

    SimplePool<SpriteRenderer> footPool;
    std::deque<Handle<SpriteRenderer>> placedFoots;
    Vector3 lastPosition = ZERO;
    bool canSpawnAudio = false;

    AUTHORED(WalkingTracer, Component, footTransforms, transformWithRotation, footPrintTemplate, footPrintOffset,
             maxPlacedFootPrints, minDistanceToPlayerAudio, isOverridingPrintColor, footPrintColor,
             isOverridingPrintScale, printScale);
};

}  // namespace game
