/*
 * Works out what can be read or clicked from the live canvases at each call and keeps no state.
 * Labels are judged by their own alpha, scale and middle, whereas buttons go through the hit test
 * that real touches use. ReachableButtons is therefore empty while no event system is enabled.
 */
#include "engine/ui/inspection.h"

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/label.h"

namespace engine {
namespace {

constexpr float FAINTEST_VISIBLE_ALPHA = 0.01f;

bool IsOnScreen(const UiRect& rect) {
    return Rect::FromCorners(Vector2(0), Screen::Size()).Contains(rect.ScreenCenter());
}

// Only the middle is tested against the clip and the screen, so a label that is partly cut off
// still counts. Both alphas multiply: 0.1 under surroundings of 0.05 gives 0.005, which is too
// faint.
bool IsLegible(const Label& label, const CanvasContents::Surroundings& surroundings) {
    const UiRect& rect = label.GetRect();
    const Vector2 middle = label.Owner().TransformPoint(Vector3(rect.Area().Center(), 0));
    const Vector3 scale = label.Owner().WorldScale();
    return !label.Text().empty() && label.Alpha() * surroundings.alpha >= FAINTEST_VISIBLE_ALPHA && scale.x != 0 &&
           scale.y != 0 && (!surroundings.clip || surroundings.clip->Contains(middle)) && IsOnScreen(rect);
}

}  // namespace

std::vector<Label*> VisibleLabels() {
    std::vector<Label*> labels;
    for (Canvas* canvas : Canvas::FrontToBack()) {
        for (const CanvasContents::Item& item : canvas->Items()) {
            auto* label = dynamic_cast<Label*>(item.graphic);
            if (label && IsLegible(*label, item.surroundings)) labels.push_back(label);
        }
    }
    return labels;
}

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons;
    for (Canvas* canvas : Canvas::FrontToBack()) {
        for (Button* button : canvas->Owner().GetComponentsInChildren<Button>()) {
            // A button below a nested canvas belongs to that canvas, and would otherwise be
            // considered for the outer one as well.
            const bool isOfThisCanvas = button->Owner().GetComponentInParent<Canvas>() == canvas;
            if (!isOfThisCanvas || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            const UiRect& rect = button->GetRect();
            // Fails when something that catches touches covers the button's centre, as the tap
            // would then go elsewhere.
            if (IsOnScreen(rect) && EventSystem::ClickTargetAt(rect.ScreenCenter()) == &button->Owner()) {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

std::string CaptionOf(const SceneObject& object) {
    std::string caption;
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        if (!label->IsEnabled() || label->Text().empty()) continue;
        if (!caption.empty()) caption += ' ';
        caption += label->Text();
    }
    return caption;
}

}  // namespace engine
