/*
 * Works out the smallest side allowed at the canvas's reference resolution and compares the box's
 * shorter side with it. Validate relies on the ending of the status line, so the wording there is
 * part of the check.
 */
#include "publisher/crosspromo/promo_box_resizer.h"

#include "engine/ui/ui.h"

namespace game {

namespace {

constexpr Vector2 FALLBACK_RESOLUTION{1440, 2960};
constexpr float PIXEL_TOLERANCE = 0.25f;

}  // namespace

REGISTER(PromoBoxResizer);

std::string PromoBoxResizer::Recalculate() const {
    const UiRect* rect = Owner().GetComponent<UiRect>();
    if (!rect) return "UiRect not found";

    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    const auto [refRes, refSource] = overrideReferenceResolution ? std::pair(overrideRes, "override")
                                     : canvas ? std::pair(canvas->ReferenceResolution(), "CanvasScaler")
                                              : std::pair(FALLBACK_RESOLUTION, "fallback (1440×2960)");
    // A reference width of 1440 needs 1440 * 140 / 320 = 630. The tolerance absorbs layout
    // rounding: a side of 629.8 counts as 630, while 629.7 counts as 629 and is too small.
    const int minPx = CeilToInt(refRes.x * MinLogicalSize / BaselineWidth - PIXEL_TOLERANCE);
    const int width = FloorToInt(rect->Width() + PIXEL_TOLERANCE);
    const int height = FloorToInt(rect->Height() + PIXEL_TOLERANCE);
    return Format("Ref {0}×{1} ({2}) | need ≥ {3} px | ", refRes.x, refRes.y, refSource, minPx) +
           Format("current {0}×{1} px | ", width, height) + (std::min(width, height) < minPx ? "TOO SMALL" : "OK");
}

void PromoBoxResizer::Validate(Faults& faults) const {
    const std::string status = Recalculate();
    // A missing UiRect fails here too, as its message has no "OK".
    faults.Require(status.ends_with("OK"), status);
}

}  // namespace game
