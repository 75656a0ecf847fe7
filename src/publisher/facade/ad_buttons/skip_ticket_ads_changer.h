#pragma once

#include "core/game.h"

namespace game {

// Gives an ad button the look of a ticket while the player holds any.
class SkipTicketAdsChanger : public Component {
    void OnCreate() override;
    void ShowCount(int tickets);

    Handle<SceneObject> skipTicketGroup;
    Handle<SceneObject> adsGroup;

    AUTHORED(SkipTicketAdsChanger, Component, skipTicketGroup, adsGroup);
};

}  // namespace game
