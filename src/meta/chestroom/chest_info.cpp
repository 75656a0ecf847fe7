/*
 * Passes a clip's named moments on as events; names must match exactly, and an unknown name raises
 * nothing.
 */
#include "meta/chestroom/chest_info.h"

namespace game {

REGISTER(ChestEvents);
REGISTER(ChestInfo);

void ChestEvents::OnClipEvent(const ClipEvent& event) {
    if (event.name == "OpenParticle") OnOpenParticleEvent.Raise();
    if (event.name == "MoveParticle") OnMoveParticleEvent.Raise();
    if (event.name == "AnimationEnd") OnAnimationEnd.Raise();
    if (event.name == "JumpComplete") OnJumpComplete.Raise();
}

}  // namespace game
