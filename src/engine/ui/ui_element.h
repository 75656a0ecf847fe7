#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

// The base of the interface's components. One on an object without a UiRect adds a rect that fills the parent.
class UiElement : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    UiRect& GetRect() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Something that layout groups and size fitters read has changed.
    void RequestLayout() const;

private:
    mutable Handle<UiRect> ownRect;

    AUTHORED(UiElement, Component);
};

}  // namespace engine
