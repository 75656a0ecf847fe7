#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

struct AnnouncerInfo {
    AnimationList showHideAnimations;
    Handle<UiImage> image;
    std::vector<Handle<Sprite>> announcerSprites;

    RECORD(showHideAnimations, image, announcerSprites);
};

// Pops up one of its pictures for a moment, chosen at random.
class Announcer : public Component {
public:
    void Show();

private:
    std::vector<AnnouncerInfo> announcers;

    AUTHORED(Announcer, Component, announcers);
};

}  // namespace game
