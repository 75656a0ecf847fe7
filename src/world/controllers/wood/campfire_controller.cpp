/*
 * Steps through a throw and a lighting, both driven by clip events. The two stages use the same
 * two event indices, so campfireState decides what an event means.
 */
#include "world/controllers/wood/campfire_controller.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/player/player.h"

namespace game {

REGISTER(CampfireController);

// The field holds Start from construction, so None is reported until the player has arrived.
CampfireController::CampfireState CampfireController::GetCampfireState() const {
    return IsTriggered() ? campfireState : CampfireState::None;
}

void CampfireController::Sender_OnEvent(int index) {
    // A repeated action event in BranchFly matches no branch, so the load is put down once.
    if (index == ACTION_EVENT && campfireState == CampfireState::Start) {
        campfireState = CampfireState::BranchFly;
        Unload();
    } else if (index == NEXT_STEP_EVENT && campfireState == CampfireState::BranchFly) {
        campfireState = CampfireState::SetFire;
        // The state changes first, so the next action event already counts as the lighting.
        currentPlayer->SetTriggerHash(SET_FIRE_ANIMATION_TRIGGER);
    } else if (index == ACTION_EVENT && campfireState == CampfireState::SetFire) {
        AudioManager::Play(ConstantSoundType::FireLit);
        fireEffectHandler->PlayLoopingEffect(true);
    } else if (index == NEXT_STEP_EVENT && campfireState == CampfireState::SetFire) {
        campfireState = CampfireState::Complete;
        FinishDelivery();
    }
}

}  // namespace game
