#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

// The base of what is worked by a tap. It darkens its graphic while pressed or not interactable.
// A disabled control lets a tap pass on to the objects above it; one that is not interactable swallows it.
class Control : public UiElement, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // The authored one, or else the graphic of the control's own object. May be null.
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTapped() = 0;

private:
    void ShowState(bool isPressed);

    bool interactable = true;
    Handle<Graphic> targetGraphic;

    AUTHORED(Control, UiElement, interactable, targetGraphic);
};

}  // namespace engine
