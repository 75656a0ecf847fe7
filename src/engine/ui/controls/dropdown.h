#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control.h"

namespace engine {

class Button;
class Label;

// Shows one of several texts, and opens the list of all of them on a tap.
class Dropdown final : public Control {
public:
    // Raised for every change, also one made by SetValue.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // Goes back to the first option, without an event.
    void SetOptions(std::vector<std::string> value);
    // The index of the chosen option. Setting it clamps.
    int Value() const { return chosen; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnTapped() override;
    void Close();

    std::vector<std::string> options;
    Handle<Label> caption;
    Handle<SceneObject> list;  // active while open
    Handle<Button> item;       // an inactive row of the list, copied for each option
    Handle<Button> blocker;    // behind the list; closes it

    int chosen = 0;
    std::vector<Handle<Button>> rows;

    AUTHORED(Dropdown, Control, options, caption, list, item, blocker);
};

}  // namespace engine
