/*
 * Edits a string from the keyboard while `isEditing` is set, and redraws it with a cursor mark
 * through Show. Each update funnels the edited text through SetText, which raises an event just
 * when it differs.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/text/label.h"

namespace engine {
namespace {

// Takes off one UTF-8 code point: trailing bytes of the form 10xxxxxx go first, then the lead
// byte. For the bytes C3 A9 the loop drops A9 and the last line C3.
void DropLastCharacter(std::string& text) {
    while (text.size() > 1 && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

REGISTER(InputField);

void InputField::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Show();
    OnValueChanged.Raise(text);
}

void InputField::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(label), "an input field needs its label");
}

void InputField::OnCreate() {
    Control::OnCreate();
    Show();
}

void InputField::OnUpdate() {
    if (!isEditing) return;
    std::string edited = text + Input::TypedText();
    if (Input::WasKeyPressed(Key::Backspace)) DropLastCharacter(edited);
    // Stored before the checks for an ending, so that OnEndEdit includes what was typed in the
    // same frame as Enter.
    SetText(edited);

    const bool isTouchedElsewhere =
        Input::WasPointerPressed() && !GetRect().ContainsScreenPoint(Input::PointerPosition());
    if (isTouchedElsewhere || Input::WasKeyPressed(Key::Enter) || Input::WasKeyPressed(Key::Escape)) EndEdit();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (isEditing) EndEdit();
}

void InputField::OnTapped() {
    isEditing = true;
    Show();
}

void InputField::EndEdit() {
    isEditing = false;
    Show();
    OnEndEdit.Raise(text);
}

void InputField::Show() {
    label->SetText(isEditing ? text + '|' : text);
    if (placeholder) placeholder->SetEnabled(text.empty() && !isEditing);
}

}  // namespace engine
