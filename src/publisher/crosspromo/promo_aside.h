#pragma once

#include "core/game.h"

namespace game {

// Steps aside for the promotion box: while the box shows a creative or an in-play ad, its object stands at another
// local position and scale, and it goes back when the box empties or hides. It lets a screen make room for the box
// without changing its look while there is no promotion.
class PromoAside : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void Place(bool isAside);

    Vector3 position;  // local, while the box shows something
    float scale = 1;   // of the local scale, likewise

    Vector3 homePosition;
    Vector3 homeScale;
    bool isAside = false;

    AUTHORED(PromoAside, Component, position, scale);
};

}  // namespace game
