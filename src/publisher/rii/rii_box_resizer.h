#pragma once

#include "core/game.h"

namespace game {

// Has the content check refuse an offer's box that is too small or of the wrong shape. It does nothing in play.
class RiiBoxResizer : public Component {
public:
    static constexpr float MinWidth = 270;
    static constexpr float MinHeight = 445;
    static constexpr float AspectRatio = MinWidth / MinHeight;

    // A line that gives the size needed and the present one, with a verdict on its shape and on its size.
    std::string Recalculate() const;
    // The smallest acceptable size that holds `current`.
    Vector2 GetTargetSize(Vector2 current) const;
    void Validate(Faults& faults) const override;

private:
    bool keepAspectRatio = true;

    AUTHORED(RiiBoxResizer, Component, keepAspectRatio);
};

}  // namespace game
