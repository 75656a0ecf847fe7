/*
 * Finds buttons by the name of the field that holds them and taps one. Only buttons that
 * ReachableButtons returns are candidates; for each, the components of its window are searched for
 * a field that points to it.
 */
#include "harness/bot/window_buttons.h"

#include "engine/ui/inspection.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/base_window.h"

namespace harness {

namespace {

Button* ButtonInField(const Component& holder, std::string_view fieldName) {
    const FieldList fields = holder.Class()->FieldsOf(holder);
    const FieldList::Field* field = fields.Find(fieldName);
    // The recorded type is compared before each cast, since the address alone says nothing about
    // what lies there.
    if (field && field->type == &ValueTypeOf<Handle<Button>>()) return *static_cast<Handle<Button>*>(field->address);
    if (!field || field->type != &ValueTypeOf<Handle<CustomButton>>()) return nullptr;
    const auto& custom = *static_cast<Handle<CustomButton>*>(field->address);
    return custom ? &custom->GetButton() : nullptr;
}

bool IsHeldAs(const Button& button, std::string_view fieldName) {
    const BaseWindow* window = button.Owner().GetComponentInParent<BaseWindow>();
    return window &&
           std::ranges::any_of(window->Owner().GetComponentsInChildren<Component>(), [&](const Component* holder) {
               // Classes up to ENGINE_CALL_ORDER are passed over before their fields are searched.
               return holder->Class()->callOrder > ENGINE_CALL_ORDER && ButtonInField(*holder, fieldName) == &button;
           });
}

}  // namespace

bool PressButton(Finger& finger, std::initializer_list<std::string_view> fieldNames) {
    const std::vector<Button*> buttons = ReachableButtons();
    // Names form the outer loop, so an earlier name wins whatever the order of the buttons.
    for (const std::string_view name : fieldNames) {
        const auto button = std::ranges::find_if(buttons, [name](const Button* b) { return IsHeldAs(*b, name); });
        if (button == buttons.end()) continue;
        finger.Tap((*button)->GetRect().ScreenCenter());
        return true;
    }
    return false;
}

}  // namespace harness
