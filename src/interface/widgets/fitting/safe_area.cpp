/*
 * Turns the screen's safe area into anchors, as fractions of the screen.
 */
#include "interface/widgets/fitting/safe_area.h"

#include "engine/input/screen.h"
#include "engine/ui/ui_rect.h"

namespace game {

REGISTER(SafeArea);

void SafeArea::UseSafeArea() {
    const Vector2 min = Screen::SafeArea().Min() / Screen::Size();
    const Vector2 max = Screen::SafeArea().Max() / Screen::Size();
    // An axis that is switched off spans 0 to 1, the full parent.
    Handle(Owner().GetComponent<UiRect>())
        ->SetAnchors({isSafeAreaX ? min.x : 0.f, isSafeAreaY ? min.y : 0.f},
                     {isSafeAreaX ? max.x : 1.f, isSafeAreaY ? max.y : 1.f});
}

}  // namespace game
