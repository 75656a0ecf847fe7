#pragma once

#include "core/game.h"

namespace engine {
class ClipPlayer;
}

namespace game {

struct AnimationSpeedByName {
    std::string animationName;
    float speed = 1.f;

    RECORD(animationName, speed);
};

// Sets the speeds of a clip player's clips when it is created.
class ChangeAnimationSpeed : public Component {
    void OnCreate() override;
    void Validate(Faults& faults) const override;

    Handle<ClipPlayer> animation;  // by default the one on its object
    std::vector<AnimationSpeedByName> animationNames;

    AUTHORED(ChangeAnimationSpeed, Component, animation, animationNames);
};

}  // namespace game
