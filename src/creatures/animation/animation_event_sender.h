#pragma once

#include "core/game.h"
#include "engine/animation/clip_event.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace game {

// Turns the events of the clips that play on its object into events of the game.
class AnimationEventSender : public Component, public IClipEventListener {
public:
    Event<int> OnEvent;
    Event<const std::string&, ClipPlayer*> OnEventWithText;

    void SendEvent(int index) { OnEvent.Raise(index); }
    void SendTextEvent(const std::string& text);

private:
    void OnClipEvent(const ClipEvent& event) override;

    Handle<ClipPlayer> animation;  // none: the one on this object, if any

    AUTHORED(AnimationEventSender, Component, animation);
};

}  // namespace game
