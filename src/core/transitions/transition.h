#pragma once

#include "core/game.h"

namespace game {

class BaseAnimation;

// An overlay that covers the screen for a moment, to hide a change inside a scene.
class Transition : public Component {
public:
    // `shownCallback` runs while the screen is covered.
    void Play(Action shownCallback);

private:
    void OnDestroy() override;
    void Uncover();

    std::vector<Handle<BaseAnimation>> animations;
    bool isNeedDisableTouches = false;

    AUTHORED(Transition, Component, animations, isNeedDisableTouches);
};

}  // namespace game
