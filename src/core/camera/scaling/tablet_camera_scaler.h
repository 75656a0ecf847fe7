#pragma once

#include "core/game.h"

namespace engine {
class Camera;
}

namespace game {

// Fits an orthographic camera to a tablet's wider screen.
class TabletCameraScaler : public Component {
public:
    static constexpr float TABLET_RATIO = 0.8674699f;

private:
    void OnStart() override;

    Handle<Camera> camera;

    AUTHORED(TabletCameraScaler, Component, camera);
};

}  // namespace game
