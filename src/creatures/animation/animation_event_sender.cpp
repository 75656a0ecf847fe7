/*
 * Routes clip events by name, the number to OnEvent and the text to OnEventWithText; events with
 * other names are dropped.
 */
#include "creatures/animation/animation_event_sender.h"

#include "engine/animation/clip_player.h"

namespace game {

REGISTER(AnimationEventSender);

void AnimationEventSender::OnClipEvent(const ClipEvent& event) {
    if (event.name == "SendEvent") SendEvent(event.number);
    if (event.name == "SendTextEvent") SendTextEvent(event.text);
}

void AnimationEventSender::SendTextEvent(const std::string& text) {
    // Looked up when first needed, then kept.
    if (!animation) animation = Owner().GetComponent<ClipPlayer>();
    OnEventWithText.Raise(text, animation);
}

}  // namespace game
