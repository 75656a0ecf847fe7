#pragma once

#include "core/game.h"
#include "engine/animation/clip_event.h"

namespace engine {
class Animator;
}

namespace game {

class EffectHandler;

// Turns the moments of a chest's clips into events.
class ChestEvents : public Component, public IClipEventListener {
public:
    Event<> OnOpenParticleEvent;
    Event<> OnMoveParticleEvent;
    Event<> OnAnimationEnd;
    Event<> OnJumpComplete;

    void OnClipEvent(const ClipEvent& event) override;

    AUTHORED(ChestEvents, Component);
};

// What a chest of the chest room looks like.
class ChestInfo : public Component {
public:
    Handle<Animator> animator;
    Handle<ChestEvents> chestEvents;
    Handle<EffectHandler> openParticle;
    Handle<EffectHandler> bigPrizeOpenParticle;
    Handle<SceneObject> contactPoint;  // where the key goes in

    AUTHORED(ChestInfo, Component, animator, chestEvents, openParticle, bigPrizeOpenParticle, contactPoint);
};

}  // namespace game
