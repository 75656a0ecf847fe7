#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/control.h"

namespace engine {

class Label;

// One line of text that is typed at its end. A tap starts the editing; Enter, Escape or a touch elsewhere ends it.
class InputField final : public Control {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    bool IsEditing() const { return isEditing; }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTapped() override;
    void EndEdit();
    void Show();

    std::string text;
    Handle<Label> label;
    Handle<Graphic> placeholder;  // shown while the field is empty and idle

    bool isEditing = false;

    AUTHORED(InputField, Control, text, label, placeholder);
};

}  // namespace engine
