#pragma once

#include "core/game.h"

namespace game {

class BaseAnimation;

// Hides and destroys its object some time after it was last enabled.
class TemporaryObject : public Component {
public:
    Event<> OnDestroying;

    float lifeDuration = 10.f;  // seconds

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Vanish();

    Handle<BaseAnimation> hideAnimation;

    float currentTime = 0.f;
    bool isNeedCount = false;

    AUTHORED(TemporaryObject, Component, lifeDuration, hideAnimation);
};

}  // namespace game
