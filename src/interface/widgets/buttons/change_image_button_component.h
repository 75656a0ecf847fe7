#pragma once

#include "core/game.h"

namespace engine {
class UiImage;
}

namespace game {

// Makes the button on its object a switch that shows one of two images, and changes over at each click.
class ChangeImageButtonComponent : public Component {
public:
    void ChangeImage(bool useFirstImage);
    void ChangeImage();

private:
    void OnCreate() override;

    bool isFirstImage = true;  // at creation, unless one has been chosen already
    Handle<UiImage> firstImage;
    Handle<UiImage> secondImage;

    bool isImageSelected = false;

    AUTHORED(ChangeImageButtonComponent, Component, isFirstImage, firstImage, secondImage);
};

}  // namespace game
