/*
 * Registers the abstract component on which the audio requesters are built.
 */
#include "core/audio/requesters/base_audio_requester.h"

namespace game {

REGISTER(BaseAudioRequester);

}  // namespace game
