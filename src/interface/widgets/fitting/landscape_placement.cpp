/*
 * Remembers the authored placement, then chooses between it and the landscape one at creation and
 * at each screen change.
 */
#include "interface/widgets/fitting/landscape_placement.h"

#include "engine/input/screen.h"
#include "engine/ui/ui_rect.h"

namespace game {

REGISTER(LandscapePlacement);

void LandscapePlacement::OnCreate() {
    const UiRect& rect = *Handle(Owner().GetComponent<UiRect>());
    // Read before the first Place, which overwrites both values on the rect.
    portraitAnchor = rect.AnchorMin();
    portraitPosition = rect.AnchoredPosition();
    Place();
    Screen::OnChanged.Add(this, &LandscapePlacement::Place);
}

void LandscapePlacement::Place() {
    // A square screen counts as portrait.
    const bool isLandscape = Screen::Width() > Screen::Height();
    UiRect& rect = *Handle(Owner().GetComponent<UiRect>());
    rect.SetAnchors(isLandscape ? anchor : portraitAnchor, isLandscape ? anchor : portraitAnchor);
    rect.SetAnchoredPosition(isLandscape ? position : portraitPosition);
}

}  // namespace game
