#pragma once

#include "core/game.h"

namespace game {

// Goes beside the audio source of a scene that has music of its own: the last level's music fades out for it.
class SceneMusic : public Component {
    void OnEnable() override;

    AUTHORED(SceneMusic, Component);
};

}  // namespace game
