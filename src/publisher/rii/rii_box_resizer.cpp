/*
 * Measures a box against a minimum size and aspect ratio, and suggests a size that would pass.
 * Recalculate puts the verdicts into one line of text, and Validate decides by how that line ends.
 */
#include "publisher/rii/rii_box_resizer.h"

#include "engine/ui/ui_rect.h"

namespace game {

namespace {
constexpr float ASPECT_TOLERANCE = 0.01f;
}

REGISTER(RiiBoxResizer);

std::string RiiBoxResizer::Recalculate() const {
    const UiRect* rect = Owner().GetComponent<UiRect>();
    if (!rect) return "UiRect not found";

    const Vector2 size = rect->Size();
    // A height of zero counts as aspect 0, which avoids the division and reads as WRONG when the
    // shape matters.
    const float currentAspect = size.y == 0 ? 0 : size.x / size.y;
    const bool hasShape = !keepAspectRatio || std::abs(currentAspect - AspectRatio) <= ASPECT_TOLERANCE;
    return Format("Required ≥ {0}×{1} px | ", MinWidth, MinHeight) +
           Format("Current {0}×{1} px | ", RoundToInt(size.x), RoundToInt(size.y)) +
           Format("Aspect {0:0.000} ({1}) | ", currentAspect, hasShape ? "OK" : "WRONG") +
           (size.x >= MinWidth && size.y >= MinHeight ? "SIZE OK" : "TOO SMALL");
}

Vector2 RiiBoxResizer::GetTargetSize(Vector2 current) const {
    const Vector2 minSize(MinWidth, MinHeight);
    if (!keepAspectRatio) return glm::max(current, minSize);
    // One factor scales both sides, which keeps the shape: 405×500 needs 1.5 for its width, giving
    // 405×667.5, rounded up to 405×668.
    return glm::ceil(minSize * std::max({current.x / MinWidth, current.y / MinHeight, 1.f}));
}

void RiiBoxResizer::Validate(Faults& faults) const {
    const UiRect* rect = Owner().GetComponent<UiRect>();
    const Vector2 target = GetTargetSize(rect ? rect->Size() : Vector2(0));
    const std::string status = Recalculate();
    // Tied to the wording in Recalculate, so change both together. Without a UiRect the status has
    // another ending and fails, and the suggestion is the minimum, 270×445.
    faults.Require(status.ends_with("(OK) | SIZE OK"), Format("{0}; try {1}×{2}", status, target.x, target.y));
}

}  // namespace game
