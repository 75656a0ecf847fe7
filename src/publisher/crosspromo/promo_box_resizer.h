#pragma once

#include "core/game.h"

namespace game {

// Has the content check refuse a promotion box that is smaller than the ad networks allow. It does nothing in play.
class PromoBoxResizer : public Component {
public:
    // The box's sides must be at least this share of the screen's width.
    static constexpr float MinLogicalSize = 140;
    static constexpr float BaselineWidth = 320;

    // A line that gives the size needed and the present one, and ends in "OK" or "TOO SMALL".
    std::string Recalculate() const;
    void Validate(Faults& faults) const override;

private:
    bool overrideReferenceResolution = false;
    Vector2 overrideRes{1440, 2960};

    AUTHORED(PromoBoxResizer, Component, overrideReferenceResolution, overrideRes);
};

}  // namespace game
