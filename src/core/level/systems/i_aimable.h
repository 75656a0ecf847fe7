#pragma once

#include "core/game.h"

namespace engine {
class Sprite;
}

namespace game {

// Something that a level can be about, and that the screen's pointer can show.
class IAimable {
public:
    virtual bool IsAim() const = 0;
    virtual Sprite* UiIcon() const = 0;
    virtual Sprite* UiArrowIcon() const = 0;
    virtual std::optional<Vector3> Position() const = 0;

protected:
    ~IAimable() = default;
};

}  // namespace game
