#pragma once

#include "core/game.h"

namespace game {

// Keeps a panel that fills the screen clear of notches and rounded corners, as they are when it is created.
class SafeArea : public Component {
public:
    static constexpr int CALL_ORDER = -50;  // before its children measure their places

    void UseSafeArea();

private:
    void OnCreate() override { UseSafeArea(); }

    bool isSafeAreaX = false;
    bool isSafeAreaY = true;

    AUTHORED(SafeArea, Component, isSafeAreaX, isSafeAreaY);
};

}  // namespace game
