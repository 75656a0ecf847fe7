#pragma once

#include "core/game.h"

namespace engine {
class UiImage;
}

namespace game {

class BaseAnimation;

// Dims the screen around the finish button, the first time that the player could use it.
class InfiniteGameFinishButtonTutorial : public Component {
public:
    void StartTutorial();
    void HideTutorial();

private:
    Handle<UiImage> fadeImage;
    std::vector<Handle<BaseAnimation>> showHideAnimations;

    AUTHORED(InfiniteGameFinishButtonTutorial, Component, fadeImage, showHideAnimations);
};

}  // namespace game
